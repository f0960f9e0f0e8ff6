/*
 * Turns statuses of the table service into typed exceptions with ready-made texts. Each subclass
 * constructor passes its status, name and explanation to the shared base, which joins them into
 * the what() text and also keeps them as separate fields. The status name inside that text comes
 * from a lookup that falls back to the bare number.
 */
#include "debug/tables/AirtableApiException.hpp"

#include <map>

namespace vt::debug {
namespace {

// Works on references to the constructor's arguments, because it runs before the exception's own
// members exist. For 404 the result starts "Not Found - NotFound: ", the first name coming from
// the constructor and the second from the table.
std::string MessageOf(int errorCode, const std::string& errorName,
                      const std::string& errorMessage) {
    return errorName + " - " + StatusCodeName(errorCode) + ": " + errorMessage;
}

}  // namespace

std::string StatusCodeName(int status) {
    // Built once, on the first call, and only read afterwards. The views point at string literals,
    // which live as long as the program.
    static const std::map<int, std::string_view> names = {
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "NonAuthoritativeInformation"},
        {204, "NoContent"},
        {205, "ResetContent"},
        {206, "PartialContent"},
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {305, "UseProxy"},
        {306, "Unused"},
        {307, "TemporaryRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RequestedRangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {426, "UpgradeRequired"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
    };
    const auto found = names.find(status);
    // Both arms must be std::string, so the view is converted explicitly and the caller gets its
    // own copy. 404 gives "NotFound"; 429 is not in the table and gives "429".
    return found == names.end() ? std::to_string(status) : std::string(found->second);
}

// The order matters: std::runtime_error is initialised first and reads the strings for its
// message, and only then are they moved into the members.
AirtableApiException::AirtableApiException(int errorCode, std::string errorName,
                                           std::string errorMessage)
    : std::runtime_error(MessageOf(errorCode, errorName, errorMessage)),
      _errorCode(errorCode),
      _errorName(std::move(errorName)),
      _errorMessage(std::move(errorMessage)) {}

// The texts are fixed, so nothing from the server's answer ends up in this exception; the same
// holds for the other constructors without parameters.
AirtableBadRequestException::AirtableBadRequestException()
    : AirtableApiException(400, "Bad Request",
                           "The request encoding is invalid; the request can't be parsed as a "
                           "valid JSON.") {}

AirtableUnauthorizedException::AirtableUnauthorizedException()
    : AirtableApiException(401, "Unauthorized",
                           "Accessing a protected resource without authorization or with invalid "
                           "credentials.") {}

AirtablePaymentRequiredException::AirtablePaymentRequiredException()
    : AirtableApiException(402, "Payment Required",
                           "The account associated with the API key making requests hits a quota "
                           "that can be increased by upgrading the Airtable account plan.") {}

AirtableForbiddenException::AirtableForbiddenException()
    : AirtableApiException(403, "Forbidden",
                           "Accessing a protected resource with API credentials that don't have "
                           "access to that resource.") {}

AirtableNotFoundException::AirtableNotFoundException()
    : AirtableApiException(404, "Not Found",
                           "Route or resource is not found. This error is returned when the "
                           "request hits an undefined route, or if the resource doesn't exist "
                           "(e.g. has been deleted).") {}

AirtableRequestEntityTooLargeException::AirtableRequestEntityTooLargeException()
    : AirtableApiException(413, "Request Entity Too Large",
                           "The request exceeded the maximum allowed payload size. You shouldn't "
                           "encounter this under normal use.") {}

// Only the fixed text goes into what(). The service's own detail is kept apart and may be empty,
// so a caller that logs what() alone does not see it. The message starts "Invalid Request - 422:
// ".
AirtableInvalidRequestException::AirtableInvalidRequestException(std::string detailedErrorMessage)
    : AirtableApiException(422, "Invalid Request",
                           "The request data is invalid. This includes most of the base-specific "
                           "validations. The DetailedErrorMessage property contains the detailed "
                           "error message string."),
      _detailedErrorMessage(std::move(detailedErrorMessage)) {}

AirtableTooManyRequestsException::AirtableTooManyRequestsException()
    : AirtableApiException(429, "Too Many Requests",
                           "The user has sent too many requests in a given amount of time (rate "
                           "limiting).") {}

// The status name appears twice, in the prefix and in the explanation: 503 gives "Unrecognized
// Error - ServiceUnavailable: Airtable returned HTTP status code ServiceUnavailable", while 418
// shows "418" in both places.
AirtableUnrecognizedException::AirtableUnrecognizedException(int status)
    : AirtableApiException(status, "Unrecognized Error",
                           "Airtable returned HTTP status code " + StatusCodeName(status)) {}

}  // namespace vt::debug

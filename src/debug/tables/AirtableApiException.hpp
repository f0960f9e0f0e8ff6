#pragma once
// The errors of the table service, one class per HTTP error status it
// documents, so a caller can tell a bad key from a missing table from a rate
// limit by type. Each carries the status (`ErrorCode`), the service's name of
// the error and what it means; the message reads
// "{ErrorName} - {status name}: {ErrorMessage}", the status name being the
// standard reason without blanks ("NotFound") or, for a status without one in
// that table, its number (422, 429).
//
// A 422 also carries the service's own account of what was wrong with the
// request (`DetailedErrorMessage`, the body's error.message).

#include <stdexcept>
#include <string>
#include <string_view>

namespace vt::debug {

// "BadRequest", "NotFound", "InternalServerError", ...; the number itself for a
// status the table has no name for.
std::string StatusCodeName(int status);

class AirtableApiException : public std::runtime_error {
public:
    AirtableApiException(int errorCode, std::string errorName, std::string errorMessage);

    int ErrorCode() const { return _errorCode; }
    const std::string& ErrorName() const { return _errorName; }
    const std::string& ErrorMessage() const { return _errorMessage; }

private:
    int _errorCode;
    std::string _errorName;
    std::string _errorMessage;
};

class AirtableBadRequestException final : public AirtableApiException {
public:
    AirtableBadRequestException();
};

class AirtableUnauthorizedException final : public AirtableApiException {
public:
    AirtableUnauthorizedException();
};

class AirtablePaymentRequiredException final : public AirtableApiException {
public:
    AirtablePaymentRequiredException();
};

class AirtableForbiddenException final : public AirtableApiException {
public:
    AirtableForbiddenException();
};

class AirtableNotFoundException final : public AirtableApiException {
public:
    AirtableNotFoundException();
};

class AirtableRequestEntityTooLargeException final : public AirtableApiException {
public:
    AirtableRequestEntityTooLargeException();
};

class AirtableInvalidRequestException final : public AirtableApiException {
public:
    explicit AirtableInvalidRequestException(std::string detailedErrorMessage);

    const std::string& DetailedErrorMessage() const { return _detailedErrorMessage; }

private:
    std::string _detailedErrorMessage;
};

class AirtableTooManyRequestsException final : public AirtableApiException {
public:
    AirtableTooManyRequestsException();
};

// Any other status but 200: other successes, redirects, server errors.
class AirtableUnrecognizedException final : public AirtableApiException {
public:
    explicit AirtableUnrecognizedException(int status);
};

}  // namespace vt::debug

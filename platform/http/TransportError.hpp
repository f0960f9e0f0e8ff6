#pragma once
// A transfer that ended without a complete HTTP response: the connection was
// refused, the name did not resolve, it timed out, the peer dropped it, the
// answer was larger than allowed, TLS failed, or the address was not allowed at
// all. An answer with any status code is a Response, never this error.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vt::http {

enum class Failure { Refused, Resolve, Timeout, Dropped, TooLarge, Tls, InsecureUrl, Other };

std::string_view FailureName(Failure failure);

class TransportError : public std::runtime_error {
public:
    TransportError(Failure kind, int curlCode, std::optional<int> statusSeen,
                   const std::string& message)
        : std::runtime_error(message), _kind(kind), _curlCode(curlCode), _statusSeen(statusSeen) {}

    Failure Kind() const { return _kind; }
    int CurlCode() const { return _curlCode; }
    // The status line that arrived before the transfer broke, if one did.
    std::optional<int> StatusSeen() const { return _statusSeen; }

private:
    Failure _kind;
    int _curlCode;
    std::optional<int> _statusSeen;
};

}  // namespace vt::http

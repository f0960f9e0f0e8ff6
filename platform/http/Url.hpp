#pragma once
// What the client needs to know of an address before it opens a socket: its
// scheme and host, and whether plain http is allowed to it (only to the
// loopback literals 127.0.0.1, ::1 and localhost). Parsed by libcurl's own URL
// parser, so the rule and the transfer read an address the same way.

#include <optional>
#include <string>
#include <string_view>

namespace vt::http {

struct UrlParts {
    std::string scheme;  // lower case
    std::string host;    // without brackets for IPv6
};

// No value when the address does not parse.
std::optional<UrlParts> ParseUrl(std::string_view url);

bool IsLoopbackHost(std::string_view host);

// https anywhere, http to loopback only.
bool IsAllowedUrl(std::string_view url);

// Percent-encodes everything but the unreserved characters.
std::string PercentEncode(std::string_view text);

}  // namespace vt::http

#pragma once
// A complete HTTP response, whatever its status: judging the status is the
// caller's job.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "http/Request.hpp"

namespace vt::http {

struct Response {
    int status = 0;
    // In the order they arrived (of the last response, after redirects).
    std::vector<Header> headers;
    std::vector<std::uint8_t> body;

    // The first header of that name, compared without case; null when absent.
    const std::string* FindHeader(std::string_view name) const;
    std::string_view Text() const {
        return {reinterpret_cast<const char*>(body.data()), body.size()};
    }
};

}  // namespace vt::http

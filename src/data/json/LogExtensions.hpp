#pragma once
// Formatting helpers for log lines: a value shown as indented JSON, as the cloud
// login's error details and the headers of a failed download are logged.

#include <exception>
#include <string>

#include "data/json/Json.hpp"
#include "data/json/JsonPretty.hpp"

namespace vt {

class LogExtensions {
public:
    // The value encoded as JSON and re-written in the indented form; the empty
    // string when it cannot be encoded, so a log line never fails.
    template <json::HasJsonForm T>
    static std::string PrettyPrint(const T& value) {
        try {
            return json::PrettyText(json::EncodeText(value));
        } catch (const std::exception&) {
            return {};
        }
    }
};

}  // namespace vt

/*
 * Copies a JSON value recursively and replaces the placeholders in its texts. Fill walks arrays
 * and objects and passes each string to FillText, which either returns the value itself or builds
 * a longer text. Unknown names are remembered per filler, across calls.
 */
#include "contentcheck/Placeholders.hpp"

#include <fmt/format.h>

#include <cctype>

namespace vt::contentcheck {

using Json = nlohmann::ordered_json;

// Object keys are copied unchanged, so a placeholder in a key is not filled. Numbers, booleans and
// null pass through as they are.
Json PlaceholderFiller::Fill(const Json& value, const Placeholders& values) {
    if (value.is_string()) {
        return FillText(value.get<std::string>(), values);
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const auto& item : value) {
            out.push_back(Fill(item, values));
        }
        return out;
    }
    if (value.is_object()) {
        Json out = Json::object();
        for (const auto& [key, item] : value.items()) {
            out[key] = Fill(item, values);
        }
        return out;
    }
    return value;
}

Json PlaceholderFiller::FillText(const std::string& text, const Placeholders& values) {
    // The search for a second brace keeps "{a}{b}" out of this branch, though it too begins and
    // ends with braces. An unknown name falls through to the loop below, which reports it.
    if (text.size() > 2 && text.front() == '{' && text.back() == '}' && text.find('{', 1) == std::string::npos) {
        if (const auto found = values.find(text.substr(1, text.size() - 2)); found != values.end()) {
            return found->second;
        }
    }
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto open = text.find('{', at);
        const auto close = open == std::string::npos ? std::string::npos : text.find('}', open);
        // An opening brace that is never closed is plain text, and the rest is copied as it
        // stands.
        if (close == std::string::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        const std::string name = text.substr(open + 1, close - open - 1);
        if (const auto found = values.find(name); found != values.end()) {
            // Strings go in without quotes, other values as JSON: with n = 7, "room-{n}" becomes
            // "room-7".
            out += found->second.is_string() ? found->second.get<std::string>() : found->second.dump();
        } else {
            if (_unknown.insert(name).second) {
                _faults.Add(_file, 0, fmt::format("unknown placeholder {{{}}} in '{}'", name, text));
            }
            out += text.substr(open, close - open + 1);
        }
        // Continues after the closing brace in the source text, so braces inside an inserted value
        // are not expanded again.
        at = close + 1;
    }
    return out;
}

std::string LowerKey(std::string text) {
    for (char& c : text) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace vt::contentcheck

/*
 * Reduces a server's error answer to text for the result line in two passes. RawAnswerText picks
 * the wording out of the body, and PlainShortText then cleans and shortens it. Cleaning comes last
 * so that it also covers text taken from inside JSON, where escapes may hide brackets or control
 * characters.
 */
#include "debug/bugreport/ServerAnswerText.hpp"

#include <utf8cpp/utf8.h>

#include <cstdint>
#include <iterator>

#include <nlohmann/json.hpp>

namespace vt::debug {
namespace {

using Json = nlohmann::json;

std::string EntryText(const Json& entry) {
    if (entry.is_string()) {
        return entry.get<std::string>();
    }
    // Entries that are not strings appear as compact JSON, so the number 5 gives "5".
    return entry.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string RawAnswerText(std::string_view body) {
    // Exceptions are off: a body that is not JSON gives a discarded value and is handled as raw
    // text below.
    const Json parsed = Json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (body.find("<html>") != std::string_view::npos) {
            return "Unknown response from server";
        }
        return std::string(body);
    }
    std::string text;
    if (const auto found = parsed.find("errorMessage"); found != parsed.end()) {
        text = EntryText(*found);
    } else if (const auto message = parsed.find("message"); message != parsed.end()) {
        text = EntryText(*message);
    }
    // {"message":"Bad","errors":["a",5]} gives "Bad", "a" and "5" on three lines.
    if (const auto errors = parsed.find("errors"); errors != parsed.end() && errors->is_array()) {
        for (const Json& entry : *errors) {
            text += '\n';
            text += EntryText(entry);
        }
    }
    return text;
}

}  // namespace

std::string PlainShortText(std::string_view text, std::size_t maxCodePoints) {
    std::string valid;
    valid.reserve(text.size());
    // utf8::next below throws on malformed input, so the repair has to come first.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::string plain;
    plain.reserve(valid.size());
    std::size_t count = 0;
    auto it = valid.begin();
    while (it != valid.end()) {
        // Tested before the next character is read, so a text of exactly maxCodePoints gets no
        // ellipsis: with 3, "abc" stays whole and "abcd" becomes "abc" plus the ellipsis.
        if (count == maxCodePoints) {
            plain += "\u2026";
            break;
        }
        const char32_t c = static_cast<char32_t>(utf8::next(it, valid.end()));
        ++count;
        if (c == U'<') {
            plain += "\u2039";
        } else if (c == U'>') {
            plain += "\u203A";
        } else if (c == U'\n') {
            plain += '\n';
        } else if (c < 0x20 || c == 0x7F) {
            plain += ' ';
        } else {
            utf8::append(static_cast<std::uint32_t>(c), std::back_inserter(plain));
        }
    }
    return plain;
}

std::string ServerAnswerText(std::string_view body) {
    return PlainShortText(RawAnswerText(body), ServerAnswerMaxCodePoints);
}

}  // namespace vt::debug

/*
 * Answers small questions about UTF-8 text in string views, leaving validation and repair to
 * utfcpp. The functions share no state, and ColumnOf builds on CountCharacters, so columns and
 * character counts agree.
 */
#include "scenario/Utf8Text.hpp"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace vt::scenario {

bool IsValidUtf8(std::string_view text) {
    // Plain ASCII is the common case of names and cells.
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return utf8::is_valid(text.begin(), text.end());
        }
    }
    return true;
}

std::string RepairUtf8(std::string_view text) {
    std::string repaired;
    // A first guess only: U+FFFD takes three bytes, so a repaired text can be longer than its
    // source.
    repaired.reserve(text.size());
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired), 0xFFFD);
    return repaired;
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Every byte that is not a continuation byte starts a character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

std::size_t ColumnOf(std::string_view text, std::size_t byteOffset) {
    // An offset past the end counts as the end. In "é=1" the "=" is at byte 2 with one character
    // before it, so its column is 2.
    if (byteOffset > text.size()) {
        byteOffset = text.size();
    }
    return CountCharacters(text.substr(0, byteOffset)) + 1;
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(blanks);
    // The result is a view into the caller's text.
    return text.substr(first, last - first + 1);
}

}  // namespace vt::scenario

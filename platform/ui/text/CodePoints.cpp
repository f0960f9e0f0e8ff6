#include "ui/text/CodePoints.hpp"

#include <utf8cpp/utf8.h>

#include <cstdint>
#include <iterator>

namespace vt::ui {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    auto it = text.begin();
    const auto end = text.end();
    while (it != end) {
        const auto start = it;
        try {
            out.push_back(static_cast<char32_t>(utf8::next(it, end)));
        } catch (const utf8::exception&) {
            // One replacement character per broken byte: the rest still shows.
            it = start + 1;
            out.push_back(U'\uFFFD');
        }
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = U'\uFFFD';
    }
    utf8::append(static_cast<std::uint32_t>(codePoint), std::back_inserter(out));
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (const char32_t c : codePoints) {
        AppendUtf8(out, c);
    }
    return out;
}

std::size_t CountCodePoints(std::string_view text) {
    return DecodeUtf8(text).size();
}

std::string FirstCodePoints(std::string_view text, std::size_t count) {
    const std::u32string points = DecodeUtf8(text);
    if (points.size() <= count) {
        return std::string(text);
    }
    return EncodeUtf8(std::u32string_view(points).substr(0, count));
}

bool IsWideCharacter(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) ||   // Hangul Jamo
           (c >= 0x2E80 && c <= 0x303E) ||   // CJK radicals, symbols and punctuation
           (c >= 0x3041 && c <= 0x33FF) ||   // kana, CJK compatibility
           (c >= 0x3400 && c <= 0x4DBF) ||   // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||   // CJK unified ideographs
           (c >= 0xA000 && c <= 0xA4CF) ||   // Yi
           (c >= 0xAC00 && c <= 0xD7A3) ||   // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||   // CJK compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||   // CJK compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||   // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||   // full-width signs
           (c >= 0x1F300 && c <= 0x1F64F) || // pictographs and emoticons
           (c >= 0x20000 && c <= 0x3FFFD);   // CJK extensions B and later
}

}  // namespace vt::ui

#pragma once
// UTF-8 in and out for the text widgets: decoding into code points (broken bytes
// become U+FFFD, never a crash), counting, encoding, and the width class of a
// character (East Asian wide and full-width forms take a whole em, the rest
// half), which the headless faces and the line breaker both use.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vt::ui {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
void AppendUtf8(std::string& out, char32_t codePoint);
std::size_t CountCodePoints(std::string_view text);
// The first `count` code points of the text, cut between characters.
std::string FirstCodePoints(std::string_view text, std::size_t count);

// Wide (CJK ideographs, kana, Hangul, full-width forms and CJK punctuation).
bool IsWideCharacter(char32_t codePoint);

}  // namespace vt::ui

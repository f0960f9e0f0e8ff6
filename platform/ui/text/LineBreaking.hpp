#pragma once
// Where a line may end. Latin text breaks after a space (or a hyphen), never
// inside a word unless the word alone is wider than the line; Japanese breaks
// between any two characters, except that closing punctuation, small kana and
// the long-vowel mark never start a line and opening brackets never end one
// (the rules Japanese readers expect of every book).

namespace vt::ui {

bool IsSpace(char32_t c);
// Characters that may not start a line: 、。」』）！？ー small kana, and ASCII ),.!?:;
bool IsClosingPunctuation(char32_t c);
// Characters that may not end a line: 「『（［【 and ASCII ([{
bool IsOpeningPunctuation(char32_t c);
// Whether a line may end between `before` and `after`.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace vt::ui

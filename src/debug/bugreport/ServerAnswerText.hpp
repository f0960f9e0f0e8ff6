#pragma once
// What a tester is shown of a server's error answer: the text the answer
// carries, as plain and short text.
//
// A JSON object gives its "errorMessage" member (or, when it has none, its
// "message" member, which is where the chat webhook puts its reason), then each
// entry of its "errors" array on a line of its own. Any other body is shown as
// it is, except an HTML page, which says nothing a tester can use and is shown
// as "Unknown response from server".
//
// The text goes into the console's rich-text result line, so it is made plain:
// bytes that are not UTF-8 become U+FFFD, control characters other than the
// line break become blanks, angle brackets become ‹ and › so nothing in an
// answer can act as markup, and it is cut after MaxCodePoints characters
// (never inside one) with an ellipsis.

#include <cstddef>
#include <string>
#include <string_view>

namespace vt::debug {

inline constexpr std::size_t ServerAnswerMaxCodePoints = 300;

std::string ServerAnswerText(std::string_view body);

// The plain, shortened form of any text for the result line.
std::string PlainShortText(std::string_view text, std::size_t maxCodePoints);

}  // namespace vt::debug

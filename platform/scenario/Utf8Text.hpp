#pragma once
// The few UTF-8 facts the scenario needs: validity, repair of damaged text with
// U+FFFD, counting characters (auto-page timing, error columns) and trimming
// the blanks around a cell. Built on utfcpp.

#include <cstddef>
#include <string>
#include <string_view>

namespace vt::scenario {

bool IsValidUtf8(std::string_view text);
// The text with every invalid sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);
// Characters (code points) in valid UTF-8; invalid bytes count one each.
std::size_t CountCharacters(std::string_view text);
// The 1-based character column of a byte offset.
std::size_t ColumnOf(std::string_view text, std::size_t byteOffset);
// Without spaces, tabs and line-break characters at both ends.
std::string_view TrimBlanks(std::string_view text);

}  // namespace vt::scenario

#pragma once
// The indented form of any JSON text: one scalar member or element per line, two
// blanks per level. The file bank's repair works on it line by line (a line that
// names an enumeration member the build lacks is dropped and the rest read
// again), and log lines show values in it. The layout is fixed:
//
//   {
//     "a": [
//       1,
//       2
//     ],
//     "b": {
//
//     }
//   }
//
// An empty object or array is its opening bracket, two line breaks, the
// indentation and the closing bracket; numbers are written as the shortest text
// of their double value; strings with the writer's escapes; no line break after
// the last line. Members keep the order of the text. Text that is not JSON, or
// that nests deeper than `MaxDepth`, is a parse error.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vt::json {

std::string PrettyText(std::string_view json);
std::string PrettyText(std::span<const std::uint8_t> json);
std::vector<std::uint8_t> PrettyBytes(std::string_view json);

}  // namespace vt::json

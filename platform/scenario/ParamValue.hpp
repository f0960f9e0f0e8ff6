#pragma once
// The four types of a scenario parameter and one typed value. The numbers of
// ParamType are those of the stored parameter bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vt::scenario {

enum class ParamType : std::uint8_t { Bool = 1, Int = 2, Float = 3, String = 4 };

// "bool", "int", "float", "string".
std::string_view ParamTypeName(ParamType type);
std::optional<ParamType> ParseParamType(std::string_view text);

// Index order follows ParamType: bool, int, float, string.
using ParamValue = std::variant<bool, std::int32_t, float, std::string>;

inline ParamType TypeOfValue(const ParamValue& value) {
    return static_cast<ParamType>(value.index() + 1);
}
ParamValue ZeroValue(ParamType type);
// How a value reads in a page: true/false, decimal digits, the shortest float.
std::string FormatValue(const ParamValue& value);

// Names are any non-empty UTF-8 of at most 1024 bytes without tabs.
inline constexpr std::size_t MaxParamNameBytes = 1024;
bool IsValidParamName(std::string_view name);

}  // namespace vt::scenario

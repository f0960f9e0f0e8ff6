/*
 * Converts between parameter types, values and their text, and tests names, all without shared
 * state. Parsing a type compares against the very words that naming it returns, so the two
 * directions cannot drift apart. Formatting picks its case by variant index and so depends on the
 * order of alternatives in ParamValue.
 */
#include "scenario/ParamValue.hpp"

#include <fmt/format.h>

#include "scenario/Utf8Text.hpp"

namespace vt::scenario {

std::string_view ParamTypeName(ParamType type) {
    switch (type) {
        case ParamType::Bool:
            return "bool";
        case ParamType::Int:
            return "int";
        case ParamType::Float:
            return "float";
        case ParamType::String:
            return "string";
    }
    return "?";
}

std::optional<ParamType> ParseParamType(std::string_view text) {
    // Outer blanks are dropped but case counts: " int " is Int, while "Int" gives nullopt.
    text = TrimBlanks(text);
    for (const ParamType type :
         {ParamType::Bool, ParamType::Int, ParamType::Float, ParamType::String}) {
        if (text == ParamTypeName(type)) {
            return type;
        }
    }
    return std::nullopt;
}

ParamValue ZeroValue(ParamType type) {
    switch (type) {
        case ParamType::Bool:
            return false;
        case ParamType::Int:
            return std::int32_t{0};
        case ParamType::Float:
            return 0.0f;
        case ParamType::String:
            return std::string();
    }
    return false;
}

std::string FormatValue(const ParamValue& value) {
    switch (value.index()) {
        case 0:
            return std::get<bool>(value) ? "true" : "false";
        case 1:
            return fmt::format("{}", std::get<std::int32_t>(value));
        case 2:
            return fmt::format("{}", std::get<float>(value));
        default:
            return std::get<std::string>(value);
    }
}

bool IsValidParamName(std::string_view name) {
    // The limit counts bytes, not characters: 512 two-byte letters fit and 513 do not. Load reads
    // names under the same limit.
    return !name.empty() && name.size() <= MaxParamNameBytes &&
           name.find('\t') == std::string_view::npos && IsValidUtf8(name);
}

}  // namespace vt::scenario

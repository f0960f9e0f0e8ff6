#pragma once
// The parameter sheet: the declaration of every parameter a play starts with,
// its type and its default. A TSV file with the header `Name Type Default` and
// comments as in chapters:
//
//   Name	Type	Default
//   hp	int	100
//   weather	string	Sunny
//
// An empty default is the zero value; a bad default (zero value) or type (row
// skipped) is logged; a duplicate name keeps the first.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/ParamValue.hpp"

namespace vt::scenario {

struct ParamDeclaration {
    std::string name;
    ParamValue value;  // the default, of the declared type

    ParamType Type() const { return TypeOfValue(value); }
};

class ParameterSheet {
public:
    ParameterSheet() = default;
    static ParameterSheet Parse(std::string_view text, std::string_view fileName);

    // In sheet order.
    const std::vector<ParamDeclaration>& Declarations() const { return _declarations; }
    const ParamDeclaration* Find(std::string_view name) const;

    // Adds a declaration; a duplicate name is refused (false).
    bool Declare(std::string name, ParamValue value);

private:
    std::vector<ParamDeclaration> _declarations;
};

// Reads a text as a value of the type (the sheet's defaults, the `Param` row's
// float cell). Bool and float as cells read; int in 32 bits.
std::optional<ParamValue> ParseParamValue(ParamType type, std::string_view text);

}  // namespace vt::scenario

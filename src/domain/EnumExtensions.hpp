#pragma once
// Forgiving enumeration parsing for texts from tables, files and scripts: a cell
// that names no member must not stop the game, so it reads as the enumeration's
// zero member (`Common`, `None`, `Japanese`, `EMPTY` ...), which every game
// enumeration has and which means "nothing" or "the default" everywhere.

#include <string_view>

#include "domain/EnumTraits.hpp"

namespace vt {

// The member the text denotes (its name, case-sensitive, or a decimal number that
// is the value of a member), else the zero value. Never fails.
template <GameEnum E>
E ToEnumOrDefault(std::string_view text) {
    return ParseEnum<E>(text).value_or(static_cast<E>(0));
}

// The same for a text that may be absent: null reads as the zero value.
template <GameEnum E>
E ToEnumOrDefault(const char* text) {
    return text == nullptr ? static_cast<E>(0) : ToEnumOrDefault<E>(std::string_view(text));
}

}  // namespace vt

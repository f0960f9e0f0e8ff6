#pragma once
// What the game's scenario commands share in reading their cells: the parse
// functions of the enumerations the scripts name, integers in 64 bits with a
// clamp instead of an overflow, and seconds turned into frame-loop time.
//
// Every enumeration cell is read through `ParseEnum`, which takes the member
// name or a number that is a member's value. An unknown name is therefore a
// parse error of its row, logged by the cell parser with the row's place; the
// command goes on with the value the cell's way of reading gives.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "domain/EnumTraits.hpp"
#include "domain/Enumerations.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::commands {

template <GameEnum E>
std::optional<E> ParseMember(std::string_view text) {
    return ParseEnum<E>(text);
}

// A plain integer: an optional sign and decimal digits, blanks around allowed.
// Beyond 64 bits it saturates; any other text is no plain integer.
std::optional<std::int64_t> ParsePlainInteger(std::string_view text);

// The value clamped to the range of a 32-bit integer.
std::int32_t ClampToInt32(std::int64_t value);

// The magnitude of a 64-bit value, the smallest one included (which saturates).
std::int64_t Magnitude(std::int64_t value);

// Seconds as frame-loop time: negative or non-finite gives 0, and a wait is
// never longer than a day, so that no cell can overflow the clock.
tasks::Duration SecondsToDuration(float seconds);

// The seven characters, `Player` left out, in the order of their values.
std::vector<CharacterEnum> EveryCharacter();

// Whether the scene is one of the ship's rooms (`Corridor` to `Basement`).
bool IsRoom(SceneName scene);

}  // namespace vt::commands

#pragma once
// A character's schedule, one row of the schedule table ("CharactersPosition")
// per character: at each month and hour the room the character stands in when
// the weather is sunny, and the room otherwise.
//
// `CharactersPosition` is a value (equal and hashed by all four fields);
// `CharactersPositionData` is the row. JSON: {"character", "data": [{"Month",
// "Hour", "Sunny", "Rainy"}, ...]}, the character and the rooms by member name.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "domain/Enumerations.hpp"
#include "domain/ValueHash.hpp"
#include "domain/Weather.hpp"

namespace vt {

struct CharactersPosition {
    CharactersPosition() = default;
    CharactersPosition(std::int32_t month, std::int32_t hour, SceneName sunny, SceneName rainy)
        : Month(month), Hour(hour), Sunny(sunny), Rainy(rainy) {}

    // The room for the day's weather: `Sunny` in sunshine, `Rainy` otherwise.
    SceneName RoomFor(Weather::Type weather) const {
        return weather == Weather::Type::Sunny ? Sunny : Rainy;
    }

    friend bool operator==(const CharactersPosition&, const CharactersPosition&) = default;

    std::int32_t Month = 0;
    std::int32_t Hour = 0;
    SceneName Sunny = SceneName::Common;
    SceneName Rainy = SceneName::Common;
};

struct CharactersPositionData {
    // Sets both fields at once.
    void Construct(CharacterEnum newCharacter, std::vector<CharactersPosition> list) {
        character = newCharacter;
        data = std::move(list);
    }

    friend bool operator==(const CharactersPositionData&, const CharactersPositionData&) = default;

    // `Player` and no entries until constructed.
    CharacterEnum character = CharacterEnum::Player;
    std::vector<CharactersPosition> data;
};

}  // namespace vt

template <>
struct std::hash<vt::CharactersPosition> {
    std::size_t operator()(const vt::CharactersPosition& p) const noexcept {
        return vt::HashOf(p.Month, p.Hour, vt::ToInt(p.Sunny), vt::ToInt(p.Rainy));
    }
};

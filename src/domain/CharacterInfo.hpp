#pragma once
// One row of the character table ("CharacterViewData"): a character's profile
// in both languages and the list of its events for the character screen.
//
// A plain record; a copy is deep. Equal when all five profile fields are equal
// and the event lists are equal entry by entry (entries compare by event key).
// JSON: {"type", "name", "name_english", "description", "description_english",
// "events"}; `type` is a `CharacterEnum` member name, `events` an array of
// `ScenarioInfo` objects.

#include <string>
#include <utility>
#include <vector>

#include "domain/Enumerations.hpp"
#include "domain/ScenarioInfo.hpp"

namespace vt {

struct CharacterInfo {
    CharacterInfo() = default;
    // The profile; the event list starts empty.
    CharacterInfo(CharacterEnum type, std::string name, std::string name_english,
                  std::string description, std::string description_english)
        : type(type),
          name(std::move(name)),
          name_english(std::move(name_english)),
          description(std::move(description)),
          description_english(std::move(description_english)) {}

    friend bool operator==(const CharacterInfo&, const CharacterInfo&) = default;

    CharacterEnum type = CharacterEnum::Player;
    std::string name;
    std::string name_english;
    std::string description;
    std::string description_english;
    std::vector<ScenarioInfo> events;
};

}  // namespace vt

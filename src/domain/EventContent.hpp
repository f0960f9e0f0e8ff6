#pragma once
// One row of the event-content table ("EventContentV1"): where an event is
// played and where the player starts, where the player stands after it, whether
// the runner darkens the screen, which event becomes the story's next one and
// who takes part besides the key's own character.
//
// A plain record; a copy is deep. Texts naming event keys are kept as text; the
// repositories parse them. Two rows are equal, and hash alike, when their
// `eventKey` texts are equal; `HasSameFields` compares every field.
//
// JSON: the keys are the field names in declaration order; the scenes, facings
// and `subs` are member names. Absent keys keep the defaults below.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"

namespace vt {

struct EventContent {
    friend bool operator==(const EventContent& a, const EventContent& b) {
        return a.eventKey == b.eventKey;
    }
    bool HasSameFields(const EventContent& other) const;

    std::string eventKey;
    // The title in Japanese and in English.
    std::string title;
    std::string title_english;
    // Where the event is played and where the player stands as it starts.
    SceneName firstFieldName = SceneName::Common;
    float firstX = 0;
    float firstY = 0;
    Direction::Type firstDirection = Direction::Type::Empty;
    // Where the player is after the event.
    SceneName lastFieldName = SceneName::Common;
    float lastX = 0;
    float lastY = 0;
    Direction::Type lastDirection = Direction::Type::Empty;
    bool isDarkening = false;
    // The `EventKey` name of the event that becomes the story's next one.
    std::string next;
    // The characters taking part besides the key's own character.
    std::vector<CharacterEnum> subs;
};

}  // namespace vt

template <>
struct std::hash<vt::EventContent> {
    std::size_t operator()(const vt::EventContent& row) const noexcept {
        return std::hash<std::string>{}(row.eventKey);
    }
};

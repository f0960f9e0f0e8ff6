#pragma once
// What all save slots share: the player's name, the music and sound-effect
// volumes, and every event and ending ever seen, across playthroughs.
//
// A plain record that owns its lists, so a copy is a deep copy. A record equal
// to a fresh one means no system record was ever stored.
//
// JSON: the keys are the field names below in declaration order; the events
// are `EventKey` member names.

#include <string>
#include <vector>

#include "domain/EventKey.hpp"

namespace vt {

struct SystemData {
    static constexpr float DefaultVolume = 0.5f;

    SystemData() = default;
    // Lists not given are empty.
    SystemData(std::string playersName, float bgmVolume, float seVolume,
               std::vector<vt::EventKey> eventList = {}, std::vector<vt::EventKey> endingList = {});

    // A deep copy: nothing is shared with the original.
    static SystemData Copy(const SystemData& original) { return original; }

    // Whether this equals a fresh record, that is, nothing was ever stored.
    bool IsEmpty() const { return *this == SystemData(); }

    // The name by bytes, the volumes exactly, the lists element by element.
    friend bool operator==(const SystemData&, const SystemData&) = default;

    std::string PlayersName;
    float BgmVolume = DefaultVolume;
    float SeVolume = DefaultVolume;
    // Every event ever seen, in the order first seen.
    std::vector<vt::EventKey> EventList;
    // Every ending ever reached.
    std::vector<vt::EventKey> EndingList;
};

}  // namespace vt

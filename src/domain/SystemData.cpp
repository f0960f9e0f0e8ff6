/*
 * Takes the strings and lists by value and moves them into the record, so a caller passing
 * temporaries pays for no copy.
 */
#include "domain/SystemData.hpp"

#include <utility>

namespace vt {

SystemData::SystemData(std::string playersName, float bgmVolume, float seVolume,
                       std::vector<vt::EventKey> eventList, std::vector<vt::EventKey> endingList)
    : PlayersName(std::move(playersName)),
      BgmVolume(bgmVolume),
      SeVolume(seVolume),
      EventList(std::move(eventList)),
      EndingList(std::move(endingList)) {}

}  // namespace vt

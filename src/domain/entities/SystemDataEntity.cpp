/*
 * Holds the installation-wide settings and turns each update into a full record on the save
 * stream. Loading publishes only the volumes and updating publishes only the record, so a load
 * never triggers a write from here.
 */
#include "domain/entities/SystemDataEntity.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace vt {

namespace {

bool Contains(const std::vector<vt::EventKey>& list, vt::EventKey key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

void SystemDataEntity::LoadAll(const SystemData& data) {
    // Comes first: should building the name throw, the volumes and lists keep their old values.
    _playersName.emplace(data.PlayersName);
    _bgmVolume = data.BgmVolume;
    // Subscribers run here before the remaining fields are taken over, so they still read the old
    // effect volume and lists.
    _bgmVolumeSubject.OnNext(_bgmVolume);
    _seVolume = data.SeVolume;
    _seVolumeSubject.OnNext(_seVolume);
    _eventList = data.EventList;
    _endingList = data.EndingList;
}

void SystemDataEntity::UpdatePlayersName(vt::PlayersName playersName) {
    _playersName = std::move(playersName);
    Save();
}

void SystemDataEntity::UpdateBgmVolume(float bgmVolume) {
    _bgmVolume = bgmVolume;
    Save();
}

void SystemDataEntity::UpdateSeVolume(float seVolume) {
    _seVolume = seVolume;
    Save();
}

void SystemDataEntity::UpdateEventList(vt::EventKey eventKey) {
    if (Contains(_eventList, eventKey)) {
        return;
    }
    _eventList.push_back(eventKey);
    Save();
}

bool SystemDataEntity::UpdateEndingList(vt::EventKey ending) {
    if (Contains(_endingList, ending)) {
        return false;
    }
    // Added before saving so that the record includes it.
    _endingList.push_back(ending);
    Save();
    return true;
}

void SystemDataEntity::Save() {
    // The record owns copies of the lists: the writer runs on while the entity
    // keeps changing.
    _saveSubject.OnNext(SystemData(_playersName ? _playersName->Name() : std::string(), _bgmVolume,
                                   _seVolume, _eventList, _endingList));
}

}  // namespace vt

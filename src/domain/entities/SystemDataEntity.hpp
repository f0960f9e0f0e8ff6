#pragma once
// What belongs to the installation rather than to one game: the music and
// sound-effect volumes, the last player name, and every event and ending ever
// seen across playthroughs. Every change is announced as a whole system record
// to be written out; the volumes are also announced when the stored record is
// loaded at start, so the audio follows them.
//
// The records handed out for saving hold copies of the lists: a record being
// written out never changes under the writer when the entity changes next.
//
// One shared instance lives for the whole run; it is never reloaded (LoadAll
// refreshes it in place). No stream replays. Main thread only.

#include <optional>
#include <vector>

#include "domain/EventKey.hpp"
#include "domain/PlayersName.hpp"
#include "domain/SystemData.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"

namespace vt {

class SystemDataEntity final {
public:
    SystemDataEntity() = default;
    SystemDataEntity(const SystemDataEntity&) = delete;
    SystemDataEntity& operator=(const SystemDataEntity&) = delete;

    // The last player name; none until the stored record has been loaded.
    const std::optional<vt::PlayersName>& PlayersName() const { return _playersName; }
    float BgmVolume() const { return _bgmVolume; }
    float SeVolume() const { return _seVolume; }
    // Every event ever seen, in the order first seen.
    const std::vector<vt::EventKey>& EventList() const { return _eventList; }
    // Every ending ever seen.
    const std::vector<vt::EventKey>& EndingList() const { return _endingList; }

    rx::Observable<float> BgmVolumeObservable() const { return _bgmVolumeSubject.AsObservable(); }
    rx::Observable<float> SeVolumeObservable() const { return _seVolumeSubject.AsObservable(); }
    // A record to be written out.
    rx::Observable<SystemData> SaveObservable() const { return _saveSubject.AsObservable(); }

    // Takes the stored record: the name (validated), both volumes (announced),
    // the two lists. Writes nothing out.
    void LoadAll(const SystemData& data);
    // Each stores its value, then saves; the volume streams are not published
    // (the player set the volume; the audio already follows it).
    void UpdatePlayersName(vt::PlayersName playersName);
    void UpdateBgmVolume(float bgmVolume);
    void UpdateSeVolume(float seVolume);
    // Appends an event not seen before, then saves; does nothing for one seen.
    void UpdateEventList(vt::EventKey eventKey);
    // Appends an ending not seen before, saves and answers true; false for one seen.
    bool UpdateEndingList(vt::EventKey ending);
    // Publishes a new record of the current state for writing out.
    void Save();

private:
    std::optional<vt::PlayersName> _playersName;
    float _bgmVolume = SystemData::DefaultVolume;
    float _seVolume = SystemData::DefaultVolume;
    rx::Subject<float> _bgmVolumeSubject;
    rx::Subject<float> _seVolumeSubject;
    std::vector<vt::EventKey> _eventList;
    std::vector<vt::EventKey> _endingList;
    rx::Subject<SystemData> _saveSubject;
};

}  // namespace vt

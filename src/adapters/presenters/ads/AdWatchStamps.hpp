#pragma once
// The watch stamps of the rewarded adverts that unlock something for an hour:
// a guarded automatic save slot ("WatchedTimeDate_" + the slot number) and the
// hidden condition of an event ("WatchedTimeDate_" + the event key's name).
//
// An unlock lasts exactly one hour: it holds while 0 <= now - stamp < 1 hour.
// A stamp in the future (the device clock was turned back, or the file was
// edited) counts as expired, and so does one that cannot be read or that was
// never stored; an unlock never comes back by itself a day later.
//
// A reward is recorded by storing its stamp first and publishing it after, so
// that whatever the reward rebuilds (the character page that shows the revealed
// condition) reads the new stamp. A stamp that cannot be stored is logged; the
// reward still goes through, it just does not last.
//
// Lifetime: the store and the clock are shared; main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "domain/EventKey.hpp"
#include "tasks/Task.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

class ISettingsStore;
class ILocalClock;

class AdWatchStamps {
public:
    static constexpr const char* SaveKeyPrefix = "WatchedTimeDate";
    static constexpr auto UnlockSpan = std::chrono::hours(1);

    AdWatchStamps(std::shared_ptr<ISettingsStore> store, std::shared_ptr<const ILocalClock> clock);

    static std::string KeyOf(std::int32_t slotNumber);
    static std::string KeyOf(EventKey eventKey);
    // Whether a stamp taken at `stamp` still unlocks at `now`.
    static bool IsUnlocked(LocalDateTime stamp, LocalDateTime now);

    // The unlock test of the stamp stored under `key`.
    tasks::Task<bool> IsUnlockedAsync(std::string key);
    // Stores the stamp of now under `key`, then calls `publish`.
    tasks::Task<> RecordRewardAsync(std::string key, std::function<void()> publish);

private:
    std::shared_ptr<ISettingsStore> _store;
    std::shared_ptr<const ILocalClock> _clock;
};

}  // namespace vt

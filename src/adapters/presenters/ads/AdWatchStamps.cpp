/*
 * Keeps reward times as text in the settings store and judges their age. `RecordRewardAsync`
 * writes the current time under a key from `KeyOf`; `IsUnlockedAsync` reads it back, parses it and
 * compares it with the clock.
 */
#include "adapters/presenters/ads/AdWatchStamps.hpp"

#include <fmt/format.h>

#include <exception>

#include "adapters/presenters/ads/AdTimeStampFormat.hpp"
#include "domain/EnumTraits.hpp"
#include "log/Log.hpp"
#include "usecases/ports/system/ILocalClock.hpp"
#include "usecases/ports/system/ISettingsStore.hpp"

namespace vt {

AdWatchStamps::AdWatchStamps(std::shared_ptr<ISettingsStore> store,
                             std::shared_ptr<const ILocalClock> clock)
    : _store(std::move(store)), _clock(std::move(clock)) {}

std::string AdWatchStamps::KeyOf(std::int32_t slotNumber) {
    return fmt::format("{0}_{1}", SaveKeyPrefix, slotNumber);
}

std::string AdWatchStamps::KeyOf(EventKey eventKey) {
    return fmt::format("{0}_{1}", SaveKeyPrefix, EnumName(eventKey));
}

bool AdWatchStamps::IsUnlocked(LocalDateTime stamp, LocalDateTime now) {
    const auto elapsed = now - stamp;
    // A stamp of 14:03:09 still unlocks at 15:03:08 but not at 15:03:09.
    return elapsed >= std::chrono::seconds(0) && elapsed < UnlockSpan;
}

tasks::Task<bool> AdWatchStamps::IsUnlockedAsync(std::string key) {
    // The default parses like a real stamp and fails on age, so an absent key needs no branch.
    auto read = _store->GetAsync(key, AdTimeStampFormat::NeverWatched());
    const auto text = co_await read;
    const auto stamp = AdTimeStampFormat::Parse(text);
    co_return stamp&& IsUnlocked(*stamp, _clock->Now());
}

tasks::Task<> AdWatchStamps::RecordRewardAsync(std::string key, std::function<void()> publish) {
    const auto stamp = AdTimeStampFormat::Format(_clock->Now());
    try {
        auto write = _store->SetAsync(key, stamp);
        co_await write;
    } catch (const std::exception& e) {
        log::Warning("The advert watch stamp {} could not be stored: {}", key, e.what());
    }
    // Outside the `try`, so an exception from `publish` is not logged as a storage failure.
    if (publish) {
        publish();
    }
}

}  // namespace vt

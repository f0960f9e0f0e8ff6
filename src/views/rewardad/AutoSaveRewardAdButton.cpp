/*
 * Ties one advert button to the watch stamp of its slot. Construct builds the stamps helper,
 * OnStart begins the read that may lift the mask, and taps leave through _selected as slot
 * numbers. WatchedAd is the way back in: it lifts the mask first and leaves the stamp to be
 * written in the background. Construct has to come before OnStart, because the read gives up at
 * once without the helper.
 */
#include "views/rewardad/AutoSaveRewardAdButton.hpp"

#include <utility>

#include "usecases/ports/system/ILocalClock.hpp"
#include "usecases/ports/system/ISettingsStore.hpp"

#include "adapters/presenters/ads/AdWatchStamps.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/widgets/Button.hpp"

namespace vt {

namespace {

// Keeps the stamps alive while the store writes, whatever becomes of the button.
tasks::Task<> StoreStampAsync(std::shared_ptr<AdWatchStamps> stamps, std::string key) {
    tasks::Task<> stored = stamps->RecordRewardAsync(std::move(key), {});
    co_await stored;
}

}  // namespace

void AutoSaveRewardAdButton::Construct(std::shared_ptr<ISettingsStore> store, std::shared_ptr<ILocalClock> clock) {
    _stamps = std::make_shared<AdWatchStamps>(std::move(store), std::move(clock));
}

void AutoSaveRewardAdButton::OnStart() {
    _saveKey = AdWatchStamps::KeyOf(_slotNumber);
    ReadStampAsync().Forget();
}

tasks::Task<> AutoSaveRewardAdButton::ReadStampAsync() {
    // Holds the component in memory across the await. It can still be destroyed as a component
    // meanwhile, hence the IsAlive test before the mask is touched.
    auto self = Self<AutoSaveRewardAdButton>();
    if (!_stamps) {
        co_return;
    }
    const std::shared_ptr<AdWatchStamps> stamps = _stamps;
    tasks::Task<bool> unlocked = stamps->IsUnlockedAsync(_saveKey);
    const bool open = co_await unlocked;
    if (open && IsAlive()) {
        if (engine::GameObject* mask = _mask.Get()) {
            mask->SetActive(false);
        }
        // From here on EnableClick returns early, so later advert loads no longer change the play
        // button.
        _isWatched = true;
    }
}

bool AutoSaveRewardAdButton::IsMasked() const {
    const engine::GameObject* mask = _mask.Get();
    // A button with no mask object counts as not masked.
    return mask != nullptr && mask->ActiveSelf();
}

void AutoSaveRewardAdButton::EnableClick(bool isEnable) {
    if (_isWatched) {
        return;
    }
    if (ui::Button* button = _playButton.Get()) {
        button->SetInteractable(isEnable);
    }
}

void AutoSaveRewardAdButton::OnShowAd() {
    _selected.OnNext(_slotNumber);
}

void AutoSaveRewardAdButton::WatchedAd() {
    if (engine::GameObject* mask = _mask.Get()) {
        mask->SetActive(false);
    }
    if (_stamps) {
        // The key is worked out again from the slot number, so this does not depend on OnStart
        // having filled _saveKey.
        StoreStampAsync(_stamps, AdWatchStamps::KeyOf(_slotNumber)).Forget();
    }
}

void AutoSaveRewardAdButton::Describe(engine::ComponentType<AutoSaveRewardAdButton>& type) {
    type.Field("slotNumber", &AutoSaveRewardAdButton::_slotNumber)
        .Field("playButton", &AutoSaveRewardAdButton::_playButton)
        .Field("mask", &AutoSaveRewardAdButton::_mask)
        .Handler<&AutoSaveRewardAdButton::OnShowAd>("OnShowAd")
        .Inject<&AutoSaveRewardAdButton::Construct>();
}

}  // namespace vt

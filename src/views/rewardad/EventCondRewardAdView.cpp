/*
 * Offers one rewarded advert for whichever event the popup was last opened for. ShowPopup
 * remembers the key, OnShowAd starts the advert, and the reward handler passes that key to
 * RewardAsync, which ends in a publication on _showAd. IsWithinOneHourOfWatchingAsync reads the
 * same stamps under the same KeyOf keys, so a recorded reward is what later queries find.
 * Construct must run before that query, which uses the stamps helper without a check.
 */
#include "views/rewardad/EventCondRewardAdView.hpp"

#include <utility>

#include "usecases/ports/system/ILocalClock.hpp"
#include "usecases/ports/system/ISettingsStore.hpp"

#include "adapters/presenters/ads/AdWatchStamps.hpp"
#include "adapters/presenters/ads/RewardedAdvert.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"

namespace vt {

namespace {

void SetPlayable(const engine::ComponentHandle<ui::Button>& handle, bool playable) {
    if (ui::Button* button = handle.Get()) {
        button->SetInteractable(playable);
    }
}

// Stores the stamp, then publishes; the view is pinned while the store writes.
tasks::Task<> RewardAsync([[maybe_unused]] std::shared_ptr<EventCondRewardAdView> view, std::shared_ptr<AdWatchStamps> stamps,
                          rx::Subject<EventKey>& showAd, EventKey key) {
    // showAd refers to a member of the view, so the view parameter, though not used by name, is
    // what keeps the reference valid until the callback runs.
    tasks::Task<> stored = stamps->RecordRewardAsync(AdWatchStamps::KeyOf(key), [&showAd, key] { showAd.OnNext(key); });
    co_await stored;
}

}  // namespace

EventCondRewardAdView::EventCondRewardAdView() = default;
// The destructor needs the full RewardedAdvert type, which the header only forward-declares.
EventCondRewardAdView::~EventCondRewardAdView() = default;

void EventCondRewardAdView::Construct(std::shared_ptr<ads::IAdsSdk> sdk, tasks::FrameScheduler& scheduler,
                                      std::shared_ptr<ISettingsStore> store, std::shared_ptr<ILocalClock> clock) {
    _sdk = std::move(sdk);
    _stamps = std::make_shared<AdWatchStamps>(std::move(store), std::move(clock));
    RewardedAdvert::Handlers handlers;
    handlers.Loaded = [this] { SetPlayable(_playButton, true); };
    handlers.Opening = [this] {
        if (ui::UiView* popup = _popup.Get()) {
            popup->Hide();
        }
    };
    handlers.EarnedReward = [this](const ads::Reward&) {
        // The key is copied as the reward arrives, so a ShowPopup for another event during the
        // write cannot change which stamp is stored or which event is published.
        RewardAsync(Self<EventCondRewardAdView>(), _stamps, _showAd, _eventKey).Forget();
    };
    // The advert gets the SDK by reference. _sdk is declared before _rewardedAd, so on destruction
    // the advert goes first and the SDK share after it.
    _rewardedAd = std::make_unique<RewardedAdvert>(*_sdk, scheduler, std::move(handlers));
}

tasks::Task<bool> EventCondRewardAdView::IsWithinOneHourOfWatchingAsync(EventKey eventKey) {
    // The coroutine works on its own share of the stamps and does not touch the view after the
    // await.
    const std::shared_ptr<AdWatchStamps> stamps = _stamps;
    tasks::Task<bool> unlocked = stamps->IsUnlockedAsync(AdWatchStamps::KeyOf(eventKey));
    co_return co_await unlocked;
}

void EventCondRewardAdView::ShowPopup(EventKey key) {
    // Remembered even if there is no popup to show; the reward handler reads it later.
    _eventKey = key;
    if (ui::UiView* popup = _popup.Get()) {
        popup->Show();
    }
}

void EventCondRewardAdView::LoadAd(const std::string& adUnitId) {
    SetPlayable(_playButton, false);
    if (_rewardedAd) {
        _rewardedAd->LoadAd(adUnitId);
    }
}

rx::Observable<bool> EventCondRewardAdView::MuteObservable() const {
    return _rewardedAd ? _rewardedAd->MuteObservable() : rx::Observable<bool>();
}

void EventCondRewardAdView::OnShowAd() {
    if (_rewardedAd) {
        _rewardedAd->Show();
    }
}

void EventCondRewardAdView::OnDestroy() {
    if (_rewardedAd) {
        _rewardedAd->Dispose();
    }
}

void EventCondRewardAdView::Describe(engine::ComponentType<EventCondRewardAdView>& type) {
    type.Exposes<IEventCondRewardAdView>()
        .Field("playButton", &EventCondRewardAdView::_playButton)
        .Field("popup", &EventCondRewardAdView::_popup)
        .Handler<&EventCondRewardAdView::OnShowAd>("OnShowAd")
        .Inject<&EventCondRewardAdView::Construct>();
}

}  // namespace vt

/*
 * Shares one rewarded advert among a group of slot buttons. LoadAd turns the living buttons off
 * and the advert's Loaded handler turns them on again. A tap puts its slot into _selectedSlot and
 * shows the advert; the reward carries no slot, so that field alone links it to the button that
 * gets WatchedAd.
 */
#include "views/rewardad/AutoSaveRewardAdView.hpp"

#include <utility>

#include "adapters/presenters/ads/RewardedAdvert.hpp"
#include "engine/core/EngineServices.hpp"
#include "rx/Observable.hpp"
#include "tasks/Awaiters.hpp"
#include "views/rewardad/AutoSaveRewardAdButton.hpp"

namespace vt {

AutoSaveRewardAdView::AutoSaveRewardAdView() = default;
// Defined here, where RewardedAdvert is complete, because the unique_ptr member must be able to
// delete it.
AutoSaveRewardAdView::~AutoSaveRewardAdView() = default;

void AutoSaveRewardAdView::Construct(std::shared_ptr<ads::IAdsSdk> sdk, tasks::FrameScheduler& scheduler,
                                     std::vector<std::shared_ptr<AutoSaveRewardAdButton>> buttons) {
    _sdk = std::move(sdk);
    _buttons = std::move(buttons);
    RewardedAdvert::Handlers handlers;
    handlers.Loaded = [this] { EnableClick(true); };
    handlers.EarnedReward = [this](const ads::Reward&) {
        for (const auto& button : _buttons) {
            // The shared pointers can outlast the components, so dead buttons are skipped. With
            // _selectedSlot at 3, the first living button numbered 3 gets the reward and the
            // search stops.
            if (button->IsAlive() && button->SlotNumber() == _selectedSlot) {
                button->WatchedAd();
                break;
            }
        }
    };
    _rewardedAd = std::make_unique<RewardedAdvert>(*_sdk, scheduler, std::move(handlers));
}

rx::Observable<bool> AutoSaveRewardAdView::MuteObservable() const {
    return _rewardedAd ? _rewardedAd->MuteObservable() : rx::Observable<bool>();
}

void AutoSaveRewardAdView::EnableClick(bool enable) {
    for (const auto& button : _buttons) {
        if (button->IsAlive()) {
            button->EnableClick(enable);
        }
    }
}

void AutoSaveRewardAdView::LoadAd(const std::string& adUnitId) {
    EnableClick(false);
    if (_rewardedAd) {
        _rewardedAd->LoadAd(adUnitId);
    }
}

void AutoSaveRewardAdView::OnStart() {
    ListenWhenLoadedAsync().Forget();
}

tasks::Task<> AutoSaveRewardAdView::ListenWhenLoadedAsync() {
    auto self = Self<AutoSaveRewardAdView>();
    if (!_rewardedAd) {
        co_return;
    }
    // The lambda holds a bare pointer to the advert; self above keeps the view, and with it the
    // advert, in memory while the wait polls it.
    auto loaded = [advert = _rewardedAd.get()] { return advert->IsLoaded(); };
    co_await tasks::WaitUntil(Services().Scheduler(), loaded, DestroyToken());
    std::vector<rx::Observable<std::int32_t>> taps;
    for (const auto& button : _buttons) {
        taps.push_back(button->SelectedSlotNumberObservable());
    }
    rx::Merge(std::move(taps))
        .Subscribe([this](std::int32_t slot) {
            // Stored before Show, since the reward handler compares against it.
            _selectedSlot = slot;
            _rewardedAd->Show();
        })
        .AddTo(Disposables());
}

void AutoSaveRewardAdView::OnDestroy() {
    if (_rewardedAd) {
        _rewardedAd->Dispose();
    }
}

void AutoSaveRewardAdView::Describe(engine::ComponentType<AutoSaveRewardAdView>& type) {
    type.Exposes<IAutoSaveRewardAdView>().Inject<&AutoSaveRewardAdView::Construct>();
}

}  // namespace vt

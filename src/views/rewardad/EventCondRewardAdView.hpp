#pragma once
// The rewarded advert that reveals the hidden condition of an event on a
// character's detail page: the popup that offers it, the advert
// (RewardedAdvert) and the events' watch stamps ("WatchedTimeDate_<EventKey
// name>", AdWatchStamps). The popup's play button is tappable only while an
// advert is loaded; the popup goes when the advert opens. On the reward the
// stamp is stored first and the event published after, so the detail page the
// event rebuilds already reads it as unlocked.

#include <memory>
#include <string>

#include "adapters/presenters/ads/IEventCondRewardAdView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"

namespace vt::ads {
class IAdsSdk;
}
namespace vt::tasks {
class FrameScheduler;
}
namespace vt::ui {
class Button;
class UiView;
}  // namespace vt::ui

namespace vt {

class AdWatchStamps;
class ILocalClock;
class ISettingsStore;
class RewardedAdvert;

class EventCondRewardAdView final : public engine::Component, public IEventCondRewardAdView {
public:
    EventCondRewardAdView();
    ~EventCondRewardAdView() override;

    void Construct(std::shared_ptr<ads::IAdsSdk> sdk, tasks::FrameScheduler& scheduler,
                   std::shared_ptr<ISettingsStore> store, std::shared_ptr<ILocalClock> clock);

    tasks::Task<bool> IsWithinOneHourOfWatchingAsync(EventKey eventKey) override;
    void ShowPopup(EventKey key) override;
    void LoadAd(const std::string& adUnitId) override;
    rx::Observable<EventKey> ShowAdObservable() const override { return _showAd.AsObservable(); }
    rx::Observable<bool> MuteObservable() const override;
    // The popup's play button.
    void OnShowAd();

    static void Describe(engine::ComponentType<EventCondRewardAdView>& type);

protected:
    void OnDestroy() override;

private:
    engine::ComponentHandle<ui::Button> _playButton;
    engine::ComponentHandle<ui::UiView> _popup;
    std::shared_ptr<ads::IAdsSdk> _sdk;
    std::unique_ptr<RewardedAdvert> _rewardedAd;
    std::shared_ptr<AdWatchStamps> _stamps;
    rx::Subject<EventKey> _showAd;
    EventKey _eventKey = EventKey::EMPTY;
};

}  // namespace vt

#pragma once
// The rewarded advert that opens a guarded automatic slot of the load screen.
// It owns the advert (RewardedAdvert: reloaded after each showing, retried
// after failed loads) and the load screen's advert buttons, which it finds in
// its context and the ones it resolves from (each bound as
// AutoSaveRewardAdButton). The buttons are tappable only while an advert is
// loaded; a tap on one shows the advert, and its reward uncovers that slot.
// Taps before the first advert has loaded are not handled.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "adapters/presenters/ads/IAutoSaveRewardAdView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "tasks/Task.hpp"

namespace vt::ads {
class IAdsSdk;
}
namespace vt::tasks {
class FrameScheduler;
}

namespace vt {

class AutoSaveRewardAdButton;
class RewardedAdvert;

class AutoSaveRewardAdView final : public engine::Component, public IAutoSaveRewardAdView {
public:
    AutoSaveRewardAdView();
    ~AutoSaveRewardAdView() override;

    void Construct(std::shared_ptr<ads::IAdsSdk> sdk, tasks::FrameScheduler& scheduler,
                   std::vector<std::shared_ptr<AutoSaveRewardAdButton>> buttons);

    rx::Observable<bool> MuteObservable() const override;
    void LoadAd(const std::string& adUnitId) override;

    static void Describe(engine::ComponentType<AutoSaveRewardAdView>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    tasks::Task<> ListenWhenLoadedAsync();
    void EnableClick(bool enable);

    std::shared_ptr<ads::IAdsSdk> _sdk;
    std::unique_ptr<RewardedAdvert> _rewardedAd;
    std::vector<std::shared_ptr<AutoSaveRewardAdButton>> _buttons;
    std::int32_t _selectedSlot = -1;
};

}  // namespace vt

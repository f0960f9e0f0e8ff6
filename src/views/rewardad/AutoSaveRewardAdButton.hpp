#pragma once
// The advert button over a guarded automatic slot of the load screen: its mask
// covers the slot's card until the player has watched the rewarded advert.
// Before its first frame the button reads the slot's watch stamp
// ("WatchedTimeDate_<slot>"); a stamp less than an hour old uncovers the card
// for the button's whole life (AdWatchStamps). Its play button reports the
// slot to the advert view (AutoSaveRewardAdView), which shows the advert and,
// on the reward, calls WatchedAd.
//
// Bound in its scene as AutoSaveRewardAdButton, so the advert view of the
// Scenario scene finds every button of the load screen.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"
#include "tasks/Task.hpp"

namespace vt::ui {
class Button;
}

namespace vt {

class AdWatchStamps;
class ILocalClock;
class ISettingsStore;

class AutoSaveRewardAdButton final : public engine::Component {
public:
    void Construct(std::shared_ptr<ISettingsStore> store, std::shared_ptr<ILocalClock> clock);

    std::int32_t SlotNumber() const { return _slotNumber; }
    rx::Observable<std::int32_t> SelectedSlotNumberObservable() const { return _selected.AsObservable(); }
    // The play button follows the advert's state, unless the slot is already open.
    void EnableClick(bool isEnable);
    // The play button's handler: asks for this slot's advert.
    void OnShowAd();
    // The reward: the card is uncovered at once and the stamp of now stored.
    void WatchedAd();
    bool IsWatched() const { return _isWatched; }
    // Whether the mask still covers the card.
    bool IsMasked() const;

    static void Describe(engine::ComponentType<AutoSaveRewardAdButton>& type);

protected:
    void OnStart() override;

private:
    tasks::Task<> ReadStampAsync();

    std::int32_t _slotNumber = 0;
    engine::ComponentHandle<ui::Button> _playButton;
    engine::ObjectHandle _mask;
    rx::Subject<std::int32_t> _selected;
    std::string _saveKey;
    bool _isWatched = false;
    std::shared_ptr<AdWatchStamps> _stamps;
};

}  // namespace vt

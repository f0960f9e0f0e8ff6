#pragma once
// One rewarded advert as the three rewarded advert views keep it: the advert
// object of the last unit id asked for, reloaded after every showing, retried
// after a failed load, with the mute requests around each showing. The views
// add their widgets and what the reward gives (a slot, a condition, the
// weather).
//
// - A failed load is logged as "FAILED: " + unit id + " " + message and tried
//   again after a wait that grows by a second each time (0, 1, 2, ... 5 s); the
//   seventh failure in a row stops the retries. A successful load gives the
//   allowance back, so a long session does not lose its adverts to a few
//   failures spread over hours.
// - `Show` mutes and puts the loaded advert on the screen. Its close unmutes and
//   loads a fresh advert; so does a failed show (unless the view takes the
//   failure over), so the sound never stays off behind an advert that did not
//   come.
//
// The SDK's events reach the handlers on the main thread only (MainThreadRelay).
// Lifetime: the SDK and the scheduler outlive the advert; `Dispose` (or the
// destructor) destroys the advert object and stops pending retries. Main
// thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/IAdsSdk.hpp"
#include "ads/MainThreadRelay.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {

class RewardedAdvert {
public:
    // The retries after failed loads in a row before the advert gives up.
    static constexpr int RetryAllowance = 6;

    // What a view adds to the advert's events; any may be empty.
    struct Handlers {
        std::function<void()> Loaded;
        std::function<void()> Opening;
        // After the unmute; the fresh advert is asked for after it.
        std::function<void()> Closed;
        // After the unmute. When set, it replaces the reload: the view loads again itself.
        std::function<void(const ads::AdError&)> FailedToShow;
        std::function<void(const ads::Reward&)> EarnedReward;
    };

    RewardedAdvert(ads::IAdsSdk& sdk, tasks::FrameScheduler& scheduler, Handlers handlers);
    ~RewardedAdvert();
    RewardedAdvert(const RewardedAdvert&) = delete;
    RewardedAdvert& operator=(const RewardedAdvert&) = delete;

    // Replaces the advert object with a fresh one for `adUnitId` and loads it.
    void LoadAd(const std::string& adUnitId);
    // Loads again for the last unit id; nothing before the first `LoadAd`.
    void Reload();
    bool IsLoaded() const { return _rewardedAd && _rewardedAd->IsLoaded(); }
    // Mutes and shows the loaded advert; false, muting nothing, when none is loaded.
    bool Show();
    // True when the advert is about to show, false when it has gone.
    rx::Observable<bool> MuteObservable() const { return _mute.AsObservable(); }
    const std::string& AdUnitId() const { return _adUnitId; }
    int FailureCount() const { return _failureCounter; }
    void Dispose();

private:
    void FailedToLoad(const ads::AdError& error);

    ads::IAdsSdk& _sdk;
    tasks::FrameScheduler& _scheduler;
    Handlers _handlers;
    std::string _adUnitId;
    std::shared_ptr<ads::IAd> _rewardedAd;
    std::uint64_t _generation = 0;
    int _failureCounter = 0;
    tasks::FrameScheduler::TimerId _retry = 0;
    bool _disposed = false;
    rx::Subject<bool> _mute;
    ads::MainThreadRelay _relay;
};

}  // namespace vt

#pragma once
// One full-screen interstitial advert slot: the advert object of one advert
// unit, loaded when the slot is made and again after every showing, and the
// mute requests that keep the game silent while it is on the screen. The
// advert after sleeping and the one before an event replay are this slot with
// different unit ids.
//
// A showing waits up to 5 s of game time (checked once per frame) for a loaded
// advert; without one it logs a warning and shows nothing, muting nothing. With
// one it mutes, shows, gives the SDK a second to report the opening, then waits
// for the close. A failed show unmutes at once and loads a fresh advert, so the
// game never stays silent behind an advert that never came (a failed load, by
// contrast, is not retried until the next advert closes).
//
// The SDK's events are handed to the main thread before anything else happens
// (MainThreadRelay). Lifetime: the SDK and the scheduler outlive the slot;
// `Dispose` (or the destructor) destroys the advert and ends a waiting showing
// with OperationCanceledException. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "ads/IAdsSdk.hpp"
#include "ads/MainThreadRelay.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"

namespace vt {

class InterstitialAdvert {
public:
    static constexpr tasks::Duration LoadWait = std::chrono::milliseconds(5000);
    static constexpr tasks::Duration OpeningWait = std::chrono::milliseconds(1000);

    InterstitialAdvert(ads::IAdsSdk& sdk, tasks::FrameScheduler& scheduler, std::string adUnitId);
    ~InterstitialAdvert();
    InterstitialAdvert(const InterstitialAdvert&) = delete;
    InterstitialAdvert& operator=(const InterstitialAdvert&) = delete;

    // True when an advert is about to show, false when it has closed or failed to show.
    rx::Observable<bool> MuteObservable() const { return _mute.AsObservable(); }
    tasks::Task<> ShowAdAsync();
    void Dispose();

private:
    // Replaces the advert object with a fresh one and asks it to load.
    void Load();
    bool IsLoaded() const { return _interstitialAd && _interstitialAd->IsLoaded(); }

    ads::IAdsSdk& _sdk;
    tasks::FrameScheduler& _scheduler;
    const std::string _adUnitId;
    rx::Subject<bool> _mute;
    std::shared_ptr<ads::IAd> _interstitialAd;
    // Which advert object the events come from; events of a replaced one are ignored.
    std::uint64_t _generation = 0;
    bool _isClosed = true;
    tasks::CancellationTokenSource _disposed;
    ads::MainThreadRelay _relay;
};

}  // namespace vt

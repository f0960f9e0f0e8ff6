#include "adapters/presenters/ads/InterstitialAdvert.hpp"

#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/TaskExceptions.hpp"

namespace vt {

InterstitialAdvert::InterstitialAdvert(ads::IAdsSdk& sdk, tasks::FrameScheduler& scheduler,
                                       std::string adUnitId)
    : _sdk(sdk),
      _scheduler(scheduler),
      _adUnitId(std::move(adUnitId)),
      _relay(scheduler.MainThread()) {
    Load();
}

InterstitialAdvert::~InterstitialAdvert() {
    Dispose();
}

void InterstitialAdvert::Dispose() {
    _relay.Revoke();
    if (_interstitialAd) {
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
    _disposed.Cancel();
}

void InterstitialAdvert::Load() {
    if (_disposed.IsCancellationRequested()) {
        return;
    }
    if (_interstitialAd) {
        _interstitialAd->Destroy();
    }
    _interstitialAd = _sdk.CreateInterstitialAd(_adUnitId);
    const auto generation = ++_generation;
    auto current = [this, generation] { return generation == _generation; };
    // An advert that leaves the screen, by its close button or because it could
    // not be shown, gives the sound back and makes room for a fresh one.
    auto gone = [this, current] {
        if (!current()) {
            return;
        }
        _mute.OnNext(false);
        _isClosed = true;
        Load();
    };
    ads::AdEvents events;
    events.Opening = [this, current] {
        if (current()) {
            _isClosed = false;
        }
    };
    events.Closed = gone;
    events.FailedToShow = [this, gone](const ads::AdError& error) {
        log::Warning("Interstitial advert {} could not be shown: {}", _adUnitId, error.Message);
        gone();
    };
    _interstitialAd->SetEvents(_relay.Post(std::move(events)));
    _interstitialAd->Load(ads::AdRequest{});
}

tasks::Task<> InterstitialAdvert::ShowAdAsync() {
    const auto token = _disposed.Token();
    const auto deadline = _scheduler.Time() + LoadWait;
    while (!IsLoaded()) {
        if (_scheduler.Time() >= deadline) {
            log::Warning("{}", tasks::TimeoutException().what());
            co_return;
        }
        auto frame = tasks::NextFrame(_scheduler, token);
        co_await frame;
    }
    _mute.OnNext(true);
    _interstitialAd->Show();
    // Time for the SDK to report the opening; an opening reported later lets
    // the caller go on while the advert comes up, and the close still unmutes.
    auto opening = tasks::Delay(_scheduler, OpeningWait, token);
    co_await opening;
    auto closed = tasks::WaitUntil(
        _scheduler, [this] { return _isClosed; }, token);
    co_await closed;
}

}  // namespace vt

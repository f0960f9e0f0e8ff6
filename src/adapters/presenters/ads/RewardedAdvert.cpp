/*
 * Each LoadAd replaces the advert object, wires its events and starts the load. Closed leads back
 * into LoadAd through Reload, FailedToLoad does so through a timer, and FailedToShow does so when
 * no handler takes it over. A generation number ties events to the object they were made for, and
 * a zero _retry means that no retry is pending.
 */
#include "adapters/presenters/ads/RewardedAdvert.hpp"

#include <chrono>

#include "log/Log.hpp"

namespace vt {

RewardedAdvert::RewardedAdvert(ads::IAdsSdk& sdk, tasks::FrameScheduler& scheduler,
                               Handlers handlers)
    : _sdk(sdk),
      _scheduler(scheduler),
      _handlers(std::move(handlers)),
      _relay(scheduler.MainThread()) {}

RewardedAdvert::~RewardedAdvert() {
    Dispose();
}

void RewardedAdvert::Dispose() {
    // From here LoadAd returns early, so a Reload after disposal cannot create another advert
    // object.
    _disposed = true;
    _relay.Revoke();
    if (_retry != 0) {
        _scheduler.CancelTimer(_retry);
        _retry = 0;
    }
    if (_rewardedAd) {
        _rewardedAd->Destroy();
        _rewardedAd.reset();
    }
}

void RewardedAdvert::Reload() {
    if (!_adUnitId.empty()) {
        LoadAd(_adUnitId);
    }
}

void RewardedAdvert::LoadAd(const std::string& adUnitId) {
    if (_disposed) {
        return;
    }
    _adUnitId = adUnitId;
    if (_retry != 0) {
        _scheduler.CancelTimer(_retry);
        _retry = 0;
    }
    if (_rewardedAd) {
        _rewardedAd->Destroy();
    }
    _rewardedAd = _sdk.CreateRewardedAd(_adUnitId);
    const auto generation = ++_generation;
    // Drops events of a replaced advert: a Closed event wired under generation 3 that arrives
    // after LoadAd has moved on to 4 compares unequal and neither unmutes nor reloads.
    auto current = [this, generation] { return generation == _generation; };

    ads::AdEvents events;
    events.Loaded = [this, current] {
        if (!current()) {
            return;
        }
        _failureCounter = 0;
        if (_handlers.Loaded) {
            _handlers.Loaded();
        }
    };
    events.FailedToLoad = [this, current](const ads::AdError& error) {
        if (current()) {
            FailedToLoad(error);
        }
    };
    events.Opening = [this, current] {
        if (current() && _handlers.Opening) {
            _handlers.Opening();
        }
    };
    events.Closed = [this, current] {
        if (!current()) {
            return;
        }
        _mute.OnNext(false);
        if (_handlers.Closed) {
            _handlers.Closed();
        }
        Reload();
    };
    events.FailedToShow = [this, current](const ads::AdError& error) {
        if (!current()) {
            return;
        }
        log::Warning("Rewarded advert {} could not be shown: {}", _adUnitId, error.Message);
        _mute.OnNext(false);
        if (_handlers.FailedToShow) {
            _handlers.FailedToShow(error);
        } else {
            Reload();
        }
    };
    events.EarnedReward = [this, current](const ads::Reward& reward) {
        if (current() && _handlers.EarnedReward) {
            _handlers.EarnedReward(reward);
        }
    };
    // The events are attached before the load starts, so even an immediate answer finds its
    // handlers.
    _rewardedAd->SetEvents(_relay.Post(std::move(events)));
    _rewardedAd->Load(ads::AdRequest{});
}

void RewardedAdvert::FailedToLoad(const ads::AdError& error) {
    // The wait grows with every failure in a row: 0 s after the first.
    const auto wait = std::chrono::seconds(_failureCounter);
    _retry = _scheduler.ScheduleAfter(wait, tasks::TimeKind::Scaled, [this, error] {
        _retry = 0;
        log::Warning("FAILED: {} {}", _adUnitId, error.Message);
        // The comparison uses the count before the increment: the sixth failure in a row sees 5
        // and reloads, while the seventh waits 6 s, sees 6 and stops. Only a successful load
        // resets the count.
        if (_failureCounter++ < RetryAllowance) {
            Reload();
        }
    });
}

bool RewardedAdvert::Show() {
    if (!IsLoaded()) {
        return false;
    }
    // The mute request goes out before the advert starts; Closed or FailedToShow sends the
    // matching false.
    _mute.OnNext(true);
    _rewardedAd->Show();
    return true;
}

}  // namespace vt

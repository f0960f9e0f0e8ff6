#pragma once
// A recording fake of the rewarded advert that reveals an event's hidden
// condition (a view port of the adapters; only tests that link them include
// it): the test answers the one-hour question and publishes the reward and the
// mute requests.

#include <string>

#include "adapters/presenters/ads/IEventCondRewardAdView.hpp"
#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"

namespace vt::fakes {

class FakeEventCondRewardAdView final : public IEventCondRewardAdView {
public:
    rx::Subject<bool> MuteSubject;
    rx::Subject<EventKey> ShowAdSubject;
    TaskCalls<bool, EventKey> IsWithinOneHourOfWatchingAsyncCalls;
    CallLog<EventKey> ShowPopupCalls;

    tasks::Task<bool> IsWithinOneHourOfWatchingAsync(EventKey eventKey) override {
        return IsWithinOneHourOfWatchingAsyncCalls.Invoke(eventKey);
    }
    void ShowPopup(EventKey key) override { ShowPopupCalls.Record(key); }
    void LoadAd(const std::string&) override {}
    rx::Observable<EventKey> ShowAdObservable() const override { return ShowAdSubject.AsObservable(); }
    rx::Observable<bool> MuteObservable() const override { return MuteSubject.AsObservable(); }
};

}  // namespace vt::fakes

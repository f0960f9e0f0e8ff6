#pragma once
// A recording fake of an interstitial advert: the test closes each advert and
// publishes the mute requests. Serves the advert after sleeping and the one
// before an event replay, whose ports have the same shape.

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"

namespace vt::fakes {

template <typename Port>
class FakeInterstitialAdsPresenter final : public Port {
public:
    rx::Subject<bool> MuteSubject;
    TaskCalls<void> ShowAdAsyncCalls;

    rx::Observable<bool> MuteObservable() const override { return MuteSubject.AsObservable(); }
    tasks::Task<> ShowAdAsync() override { return ShowAdAsyncCalls.Invoke(); }
};

}  // namespace vt::fakes

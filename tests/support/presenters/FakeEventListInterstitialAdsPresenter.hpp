#pragma once
// A recording fake of the advert before an event replay; the test closes each
// advert.

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IEventListInterstitialAdsPresenter.hpp"

namespace vt::fakes {

class FakeEventListInterstitialAdsPresenter final : public IEventListInterstitialAdsPresenter {
public:
    rx::Subject<bool> MuteSubject;
    TaskCalls<void> ShowAdAsyncCalls;

    rx::Observable<bool> MuteObservable() const override { return MuteSubject.AsObservable(); }
    tasks::Task<> ShowAdAsync() override { return ShowAdAsyncCalls.Invoke(); }
};

}  // namespace vt::fakes

#pragma once
// A recording fake of the advert after sleeping; the test closes each advert.

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/ISleepInterstitialAdsPresenter.hpp"

namespace vt::fakes {

class FakeSleepInterstitialAdsPresenter final : public ISleepInterstitialAdsPresenter {
public:
    rx::Subject<bool> MuteSubject;
    TaskCalls<void> ShowAdAsyncCalls;

    rx::Observable<bool> MuteObservable() const override { return MuteSubject.AsObservable(); }
    tasks::Task<> ShowAdAsync() override { return ShowAdAsyncCalls.Invoke(); }
};

}  // namespace vt::fakes

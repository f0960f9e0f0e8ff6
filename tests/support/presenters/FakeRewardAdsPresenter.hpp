#pragma once
// A fake of the rewarded adverts' mute requests: the test publishes them.

#include "rx/Subject.hpp"
#include "usecases/ports/presenters/IRewardAdsPresenter.hpp"

namespace vt::fakes {

class FakeRewardAdsPresenter final : public IRewardAdsPresenter {
public:
    rx::Subject<bool> MuteSubject;

    rx::Observable<bool> MuteObservable() const override { return MuteSubject.AsObservable(); }
};

}  // namespace vt::fakes

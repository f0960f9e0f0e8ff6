#pragma once
// A recording fake of the weather-change advert; the test closes each offer
// and grants rewards and pauses by publishing.

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IWeatherChangePresenter.hpp"

namespace vt::fakes {

class FakeWeatherChangePresenter final : public IWeatherChangePresenter {
public:
    rx::Subject<rx::Unit> CompletedSubject;
    rx::Subject<bool> PauseSubject;
    TaskCalls<void> PlayAdAsyncCalls;

    rx::Observable<rx::Unit> CompletedObservable() const override {
        return CompletedSubject.AsObservable();
    }
    rx::Observable<bool> PauseObservable() const override { return PauseSubject.AsObservable(); }
    tasks::Task<> PlayAdAsync() override { return PlayAdAsyncCalls.Invoke(); }
};

}  // namespace vt::fakes

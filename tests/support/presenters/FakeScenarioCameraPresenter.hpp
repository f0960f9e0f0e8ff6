#pragma once
// A recording fake of the scenario camera's colour fade; the test finishes each
// fade.

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IScenarioCameraPresenter.hpp"

namespace vt::fakes {

class FakeScenarioCameraPresenter final : public IScenarioCameraPresenter {
public:
    TaskCalls<void, Fade, float> TransitionSpriteCameraAsyncCalls;
    CallLog<> ResetTransitionCalls;

    tasks::Task<> TransitionSpriteCameraAsync(Fade fade, float duration) override {
        return TransitionSpriteCameraAsyncCalls.Invoke(fade, duration);
    }
    void ResetTransition() override { ResetTransitionCalls.Record(); }
};

}  // namespace vt::fakes

#pragma once
// A recording fake of the full-screen fade; the test finishes each fade.

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/ISceneTransitionPresenter.hpp"

namespace vt::fakes {

class FakeSceneTransitionPresenter final : public ISceneTransitionPresenter {
public:
    TaskCalls<void, Fade> TransitionAsyncCalls;

    tasks::Task<> TransitionAsync(Fade fade) override { return TransitionAsyncCalls.Invoke(fade); }
};

}  // namespace vt::fakes

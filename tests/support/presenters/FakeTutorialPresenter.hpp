/*
 * ShowTutorial leaves only a log entry and publishes nothing on IsOpenSubject, so a test that
 * needs the tutorial open or closed publishes that itself.
 */
#pragma once
// A recording fake of the tutorial.

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/ITutorialPresenter.hpp"

namespace vt::fakes {

class FakeTutorialPresenter final : public ITutorialPresenter {
public:
    rx::Subject<bool> IsOpenSubject;
    CallLog<> ShowTutorialCalls;

    rx::Observable<bool> IsOpenObservable() const override { return IsOpenSubject.AsObservable(); }
    void ShowTutorial() override { ShowTutorialCalls.Record(); }
};

}  // namespace vt::fakes

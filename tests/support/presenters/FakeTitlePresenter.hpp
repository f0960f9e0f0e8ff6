/*
 * Opening and showing are independent here: ShowTitleView only adds a log entry, and
 * OpenObservable emits nothing until the test publishes on OpenSubject.
 */
#pragma once
// A recording fake of the title screen.

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/ITitlePresenter.hpp"

namespace vt::fakes {

class FakeTitlePresenter final : public ITitlePresenter {
public:
    rx::Subject<rx::Unit> OpenSubject;
    CallLog<> ShowTitleViewCalls;

    rx::Observable<rx::Unit> OpenObservable() const override { return OpenSubject.AsObservable(); }
    void ShowTitleView() override { ShowTitleViewCalls.Record(); }
};

}  // namespace vt::fakes

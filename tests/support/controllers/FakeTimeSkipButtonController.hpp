#pragma once
// A fake of the time-skip button: the test taps by publishing.

#include "rx/Subject.hpp"
#include "usecases/ports/controllers/ITimeSkipButtonController.hpp"

namespace vt::fakes {

class FakeTimeSkipButtonController final : public ITimeSkipButtonController {
public:
    rx::Subject<rx::Unit> TimeSkipSubject;

    rx::Observable<rx::Unit> TimeSkipObservable() const override {
        return TimeSkipSubject.AsObservable();
    }
};

}  // namespace vt::fakes

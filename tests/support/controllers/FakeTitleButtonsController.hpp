#pragma once
// A fake of the title's buttons: the test taps by publishing.

#include "rx/Subject.hpp"
#include "usecases/ports/controllers/ITitleButtonsController.hpp"

namespace vt::fakes {

class FakeTitleButtonsController final : public ITitleButtonsController {
public:
    rx::Subject<rx::Unit> GameStartSubject;

    rx::Observable<rx::Unit> GameStartObservable() const override {
        return GameStartSubject.AsObservable();
    }
};

}  // namespace vt::fakes

#pragma once
// A fake of the floor taps: the test taps by publishing.

#include "rx/Subject.hpp"
#include "usecases/ports/controllers/IPlayerController.hpp"

namespace vt::fakes {

class FakePlayerController final : public IPlayerController {
public:
    rx::Subject<Coordinate> DestinationSubject;

    rx::Observable<Coordinate> DestinationObservable() const override {
        return DestinationSubject.AsObservable();
    }
};

}  // namespace vt::fakes

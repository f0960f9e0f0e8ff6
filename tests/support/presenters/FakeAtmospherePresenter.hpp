#pragma once
// A recording fake of the room's lighting.

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IAtmospherePresenter.hpp"

namespace vt::fakes {

class FakeAtmospherePresenter final : public IAtmospherePresenter {
public:
    CallLog<GameTime> SetTimeCalls;

    void SetTime(GameTime time) override { SetTimeCalls.Record(time); }
};

}  // namespace vt::fakes

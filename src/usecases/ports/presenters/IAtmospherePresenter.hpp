#pragma once
// The room's lighting, which follows the time of day.

#include "domain/GameTime.hpp"

namespace vt {

class IAtmospherePresenter {
public:
    virtual ~IAtmospherePresenter() = default;
    // Sets the room's lighting for that time of day.
    virtual void SetTime(GameTime time) = 0;
};

}  // namespace vt

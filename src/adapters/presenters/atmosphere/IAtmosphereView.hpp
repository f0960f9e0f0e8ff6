#pragma once
// The time-of-day tint of the room.

namespace vt {

class IAtmosphereView {
public:
    virtual ~IAtmosphereView() = default;
    // Tints the screen for the fraction of the day `time`: 0 at 00:00, 1 at 23:59.
    virtual void SetTime(float time) = 0;
};

}  // namespace vt

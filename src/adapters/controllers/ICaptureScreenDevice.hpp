#pragma once
// The screenshot of a save slot, stored as the slot's picture file (one JPEG,
// "<data directory>/SaveImage/<slot>.dat"), which the slot cards show.
//
// Both operations finish once the file has been written whole, or removed
// where the slot keeps no picture; a failure to capture, encode or write ends
// them with that error.

#include <cstdint>

#include "tasks/Task.hpp"

namespace vt {

class ICaptureScreenDevice {
public:
    virtual ~ICaptureScreenDevice() = default;
    // What the main camera sees (the room and its figures, no overlays), at a
    // tenth of the screen in each direction.
    virtual tasks::Task<> CaptureGameViewAsync(std::int32_t slot) = 0;
    // The whole screen, once the save screen is out of the way; slots 0 and 1
    // are left without a picture.
    virtual tasks::Task<> CaptureWholeScreenAsync(std::int32_t slot) = 0;
};

}  // namespace vt

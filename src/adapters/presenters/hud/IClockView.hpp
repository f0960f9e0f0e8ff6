#pragma once
// The HUD's clock.

#include <string>

namespace vt {

class IClockView {
public:
    virtual ~IClockView() = default;
    // Shows the text ("07:30") as the clock.
    virtual void SetText(const std::string& timeText) = 0;
};

}  // namespace vt

#pragma once
// The settings screen.

namespace vt {

class ISettingView {
public:
    virtual ~ISettingView() = default;
    // Starts showing the settings screen; returns at once.
    virtual void Open() = 0;
    // Redraws every localised text and image of the screen in the current
    // language, shown or not.
    virtual void ResetTitle() = 0;
};

}  // namespace vt

#pragma once
// The touch pad overlay of free play. Nothing shows or hides it today; the
// port stays so the pad's view can be bound like the HUD's other parts.

namespace vt {

class ITouchPadView {
public:
    virtual ~ITouchPadView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace vt

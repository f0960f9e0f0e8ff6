#pragma once
// The overlay that blocks input while a save runs.

namespace vt {

class ISaveWaitingView {
public:
    virtual ~ISaveWaitingView() = default;
    // Shows it with its animated "saving" text.
    virtual void Show() = 0;
    // Shows it fully transparent and without text; input is still blocked.
    virtual void ClearMaskShow() = 0;
    // Hides it and stops its animation.
    virtual void Hide() = 0;
};

}  // namespace vt

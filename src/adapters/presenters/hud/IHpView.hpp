#pragma once
// The HUD's HP gauge.

namespace vt {

class IHpView {
public:
    virtual ~IHpView() = default;
    // Fills the gauge to `percent`: 0 empty, 1 full.
    virtual void SetHpBar(float percent) = 0;
};

}  // namespace vt

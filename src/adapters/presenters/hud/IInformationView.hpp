#pragma once
// The whole HUD panel: clock, month, weather and HP together.

namespace vt {

class IInformationView {
public:
    virtual ~IInformationView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace vt

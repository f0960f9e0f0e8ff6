#pragma once
// The load screen.

#include <cstdint>

namespace vt {

class ILoadPresenter {
public:
    virtual ~ILoadPresenter() = default;
    // Opens the load screen.
    virtual void Open() = 0;
    // Shows the load confirmation for that slot.
    virtual void PopUpConfirm(std::int32_t slot) = 0;
};

}  // namespace vt

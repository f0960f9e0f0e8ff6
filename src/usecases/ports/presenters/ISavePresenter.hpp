#pragma once
// The save screen and the indicator shown while a save runs.

#include <cstdint>

namespace vt {

class ISavePresenter {
public:
    virtual ~ISavePresenter() = default;
    // Sets the message of the save confirmation dialog for that slot.
    virtual void SetConfirmMessage(std::int32_t num) = 0;
    // Opens the save screen.
    virtual void Open() = 0;
    // Shows the saving indicator: an invisible input block (true) or the visible
    // saving popup (false).
    virtual void ShowDialog(bool isClear) = 0;
    // Removes it.
    virtual void HideDialog() = 0;
};

}  // namespace vt

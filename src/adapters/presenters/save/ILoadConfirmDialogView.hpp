#pragma once
// The popup that asks whether to load a slot.

#include <cstdint>

namespace vt {

class ILoadConfirmDialogView {
public:
    virtual ~ILoadConfirmDialogView() = default;
    // Writes the question for slot `number`.
    virtual void SetMessage(std::int32_t number) = 0;
    // Pops the confirmation up.
    virtual void PopUp() = 0;
};

}  // namespace vt

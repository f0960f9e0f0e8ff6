#pragma once
// The popup that asks whether to save into a slot.

#include <cstdint>

namespace vt {

class ISaveConfirmDialogView {
public:
    virtual ~ISaveConfirmDialogView() = default;
    // Writes the question for slot `number` and pops the confirmation up.
    virtual void SetMessage(std::int32_t number) = 0;
};

}  // namespace vt

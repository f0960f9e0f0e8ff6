#pragma once
// The question before a save into a slot ("Save to [02]?"), popped up with
// the question written.

#include "adapters/presenters/save/ISaveConfirmDialogView.hpp"
#include "views/save/SlotQuestionPopup.hpp"

namespace vt {

class SaveConfirmDialogView final : public SlotQuestionPopup, public ISaveConfirmDialogView {
public:
    void SetMessage(std::int32_t number) override {
        WriteQuestion(LocalizeKey::AskToSave, number);
        ShowPopup();
    }

    static void Describe(engine::ComponentType<SaveConfirmDialogView>& type) {
        type.Exposes<ISaveConfirmDialogView>();
        DescribeQuestionPopup(type);
    }
};

}  // namespace vt

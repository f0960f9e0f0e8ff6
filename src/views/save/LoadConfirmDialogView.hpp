#pragma once
// The question before a load from a slot ("Load AUTO[01]?"): written by
// SetMessage, popped up by PopUp.

#include "adapters/presenters/save/ILoadConfirmDialogView.hpp"
#include "views/save/SlotQuestionPopup.hpp"

namespace vt {

class LoadConfirmDialogView final : public SlotQuestionPopup, public ILoadConfirmDialogView {
public:
    void SetMessage(std::int32_t number) override { WriteQuestion(LocalizeKey::AskToLoad, number); }
    void PopUp() override { ShowPopup(); }

    static void Describe(engine::ComponentType<LoadConfirmDialogView>& type) {
        type.Exposes<ILoadConfirmDialogView>();
        DescribeQuestionPopup(type);
    }
};

}  // namespace vt

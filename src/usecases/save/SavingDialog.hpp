#pragma once
// Keeps the saving dialog up while a save writes the device copy, and takes it
// down again when the save fails on the way, so the player is never left
// behind an input block that nothing removes.

#include <memory>

namespace vt {

class ISavePresenter;

class SavingDialog {
public:
    // Shows the dialog: the transparent input block when `isClear`, else the
    // visible saving popup.
    SavingDialog(std::shared_ptr<ISavePresenter> presenter, bool isClear);
    SavingDialog(const SavingDialog&) = delete;
    SavingDialog& operator=(const SavingDialog&) = delete;
    // Hides the dialog if it is still shown; a failure to do so is logged.
    ~SavingDialog();

    // Hides the dialog now; later calls do nothing.
    void Hide();

private:
    std::shared_ptr<ISavePresenter> _presenter;
    bool _isShown = false;
};

}  // namespace vt

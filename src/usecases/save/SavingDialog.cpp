/*
 * Ties the presenter's dialog to the lifetime of one object, with a flag that says whether a hide
 * is still owed, so an early Hide leaves the destructor nothing to do.
 */
#include "usecases/save/SavingDialog.hpp"

#include <exception>
#include <utility>

#include "log/Log.hpp"
#include "usecases/ports/presenters/ISavePresenter.hpp"

namespace vt {

SavingDialog::SavingDialog(std::shared_ptr<ISavePresenter> presenter, bool isClear)
    : _presenter(std::move(presenter)) {
    _presenter->ShowDialog(isClear);
    _isShown = true;
}

SavingDialog::~SavingDialog() {
    if (!_isShown) {
        return;
    }
    log::Warning("A save stopped before its device copy was complete; its dialog is hidden");
    try {
        Hide();
    } catch (const std::exception& error) {
        log::Error("The saving dialog could not be hidden: {}", error.what());
    }
}

void SavingDialog::Hide() {
    if (_isShown) {
        // Cleared before the call, so a HideDialog that throws is not tried again by the
        // destructor.
        _isShown = false;
        _presenter->HideDialog();
    }
}

}  // namespace vt

#pragma once
// The save screen, its confirmation popup and the overlay that blocks input
// while a save runs. Bound in the `Common` scene; it holds no game state.

#include <memory>
#include <utility>

#include "adapters/presenters/save/ISaveConfirmDialogView.hpp"
#include "adapters/presenters/save/ISaveView.hpp"
#include "adapters/presenters/save/ISaveWaitingView.hpp"
#include "usecases/ports/presenters/ISavePresenter.hpp"

namespace vt {

class SavePresenter final : public ISavePresenter {
public:
    SavePresenter(std::shared_ptr<ISaveView> saveView,
                  std::shared_ptr<ISaveConfirmDialogView> saveConfirmDialogView,
                  std::shared_ptr<ISaveWaitingView> saveWaitingView)
        : _saveView(std::move(saveView)),
          _saveConfirmDialogView(std::move(saveConfirmDialogView)),
          _saveWaitingView(std::move(saveWaitingView)) {}

    void SetConfirmMessage(std::int32_t num) override { _saveConfirmDialogView->SetMessage(num); }
    void Open() override { _saveView->Open(); }
    // Automatic saves and saves inside an event block input without a word;
    // the player's own saves in free play show that a save is running.
    void ShowDialog(bool isClear) override {
        if (isClear) {
            _saveWaitingView->ClearMaskShow();
        } else {
            _saveWaitingView->Show();
        }
    }
    void HideDialog() override { _saveWaitingView->Hide(); }

private:
    std::shared_ptr<ISaveView> _saveView;
    std::shared_ptr<ISaveConfirmDialogView> _saveConfirmDialogView;
    std::shared_ptr<ISaveWaitingView> _saveWaitingView;
};

}  // namespace vt

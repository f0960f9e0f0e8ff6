#pragma once
// The load screen and its confirmation popup. Bound in the `Common` scene; it
// holds no game state.

#include <memory>
#include <utility>

#include "adapters/presenters/save/ILoadConfirmDialogView.hpp"
#include "adapters/presenters/save/ILoadView.hpp"
#include "usecases/ports/presenters/ILoadPresenter.hpp"

namespace vt {

class LoadPresenter final : public ILoadPresenter {
public:
    LoadPresenter(std::shared_ptr<ILoadView> loadView,
                  std::shared_ptr<ILoadConfirmDialogView> loadConfirmDialogView)
        : _loadView(std::move(loadView)), _loadConfirmDialogView(std::move(loadConfirmDialogView)) {}

    void Open() override { _loadView->Open(); }
    void PopUpConfirm(std::int32_t slot) override {
        _loadConfirmDialogView->SetMessage(slot);
        _loadConfirmDialogView->PopUp();
    }

private:
    std::shared_ptr<ILoadView> _loadView;
    std::shared_ptr<ILoadConfirmDialogView> _loadConfirmDialogView;
};

}  // namespace vt

#pragma once
// The settings screen: opened from the side menu, and redrawn after every
// language change, also while hidden, so it always opens in the current
// language. Bound in the Common scene.

#include <memory>
#include <utility>

#include "adapters/presenters/title/ISettingView.hpp"
#include "usecases/ports/presenters/ISettingPresenter.hpp"

namespace vt {

class SettingPresenter final : public ISettingPresenter {
public:
    explicit SettingPresenter(std::shared_ptr<ISettingView> settingView)
        : _settingView(std::move(settingView)) {}

    void Open() override { _settingView->Open(); }
    void ResetTitle() override { _settingView->ResetTitle(); }

private:
    std::shared_ptr<ISettingView> _settingView;
};

}  // namespace vt

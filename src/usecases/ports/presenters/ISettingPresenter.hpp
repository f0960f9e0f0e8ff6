#pragma once
// The settings screen.

namespace vt {

class ISettingPresenter {
public:
    virtual ~ISettingPresenter() = default;
    // Opens the settings screen.
    virtual void Open() = 0;
    // Re-reads its title text in the current language.
    virtual void ResetTitle() = 0;
};

}  // namespace vt

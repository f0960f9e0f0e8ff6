#pragma once
// The texts of the save and load screens, redrawn on a language change.

namespace vt {

class ISaveLoadLocalizePresenter {
public:
    virtual ~ISaveLoadLocalizePresenter() = default;
    // Re-reads the save and load screen texts.
    virtual void SwitchLanguage() = 0;
};

}  // namespace vt

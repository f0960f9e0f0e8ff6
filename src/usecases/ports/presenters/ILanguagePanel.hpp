#pragma once
// One language button, which shows whether its language is the chosen one.

#include "domain/Enumerations.hpp"

namespace vt {

class ILanguagePanel {
public:
    virtual ~ILanguagePanel() = default;
    // Shows which language is chosen.
    virtual void SwitchLanguagePanelStatus(Language language) = 0;
};

}  // namespace vt

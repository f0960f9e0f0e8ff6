#pragma once
// One language button of the settings screen, which shows whether its
// language is the current one: current, a yellow name and a clear flag;
// otherwise a faded white name and a faint flag. The language rules tell every
// panel after each change.

#include <memory>

#include "adapters/presenters/language/ILanguagePanelView.hpp"
#include "usecases/ports/presenters/ILanguagePanel.hpp"

namespace vt {

class LanguagePanel final : public ILanguagePanel {
public:
    static constexpr float FadedNameAlpha = 0.5F;
    static constexpr float FaintFlagAlpha = 0.25F;

    LanguagePanel(std::shared_ptr<ILanguagePanelView> view, Language language);

    void SwitchLanguagePanelStatus(Language language) override;

    Language PanelLanguage() const { return _language; }

private:
    std::shared_ptr<ILanguagePanelView> _view;
    Language _language;
};

}  // namespace vt

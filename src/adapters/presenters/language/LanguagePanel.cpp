/*
 * Colours one language button by comparing its fixed language with the one it is told.
 */
#include "adapters/presenters/language/LanguagePanel.hpp"

#include <utility>

#include "domain/ColorUtil.hpp"

namespace vt {

namespace {

// Works on a copy, so the palette colour passed in keeps its own alpha.
constexpr engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

LanguagePanel::LanguagePanel(std::shared_ptr<ILanguagePanelView> view, Language language)
    : _view(std::move(view)), _language(language) {}

// Both branches set both colours, so the result never depends on what the button showed before.
void LanguagePanel::SwitchLanguagePanelStatus(Language language) {
    if (language == _language) {
        _view->SetFlagColor(WithAlpha(ColorUtil::White, 1.0F));
        _view->SetNameColor(WithAlpha(ColorUtil::Yellow, 1.0F));
    } else {
        _view->SetFlagColor(WithAlpha(ColorUtil::White, FaintFlagAlpha));
        _view->SetNameColor(WithAlpha(ColorUtil::White, FadedNameAlpha));
    }
}

}  // namespace vt

/*
 * Passes each colour on to the flag image or the name text through its own handle, looked up anew
 * on every call, so a missing widget skips only its own change and the other one still takes
 * effect.
 */
#include "views/title/LanguagePanelView.hpp"

#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"
#include "views/GameEnumFieldCodec.hpp"

namespace vt {

void LanguagePanelView::SetFlagColor(engine::Color color) {
    if (ui::Image* flag = _flagImage.Get()) {
        flag->SetColor(color);
    }
}

void LanguagePanelView::SetNameColor(engine::Color color) {
    if (ui::Text* name = _nameText.Get()) {
        name->SetColor(color);
    }
}

void LanguagePanelView::Describe(engine::ComponentType<LanguagePanelView>& type) {
    type.Exposes<ILanguagePanelView>()
        .Field("language", &LanguagePanelView::_language)
        .Field("flagImage", &LanguagePanelView::_flagImage)
        .Field("nameText", &LanguagePanelView::_nameText);
}

}  // namespace vt

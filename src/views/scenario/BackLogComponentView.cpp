/*
 * Applies the fixed colour once at start and switches colour tags off so that they cannot override
 * it.
 */
#include "views/scenario/BackLogComponentView.hpp"

#include "domain/ColorUtil.hpp"

namespace vt {

void BackLogComponentView::OnStart() {
    if (ui::Text* text = _textWidget.Get(); text != nullptr) {
        text->SetIgnoreColorTags(true);
        text->SetColor(ParseHtmlColor(TextColor).value());
    }
}

}  // namespace vt

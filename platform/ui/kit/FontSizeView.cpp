/*
 * Copies text settings from its fields onto the Text of the same object once, in OnCreate.
 * Changing a field later has no effect here, and without a Text nothing happens.
 */
#include "ui/kit/FontSizeView.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "ui/text/TextFieldCodecs.hpp"
#include "ui/widgets/Text.hpp"

namespace vt::ui {

void FontSizeView::OnCreate() {
    Text* text = Owner().Get<Text>();
    if (text == nullptr) {
        return;
    }
    // The field is a float but the text takes whole sizes; lround sends halves away from zero, so
    // 23.5 becomes 24.
    text->SetFontSize(static_cast<int>(std::lround(fontSize)));
    text->SetAutoSize(autoSize);
    // With auto size off, min, max and wd are not applied.
    if (autoSize) {
        text->SetSizeRange(static_cast<int>(std::lround(min)), static_cast<int>(std::lround(max)));
        text->SetWidthAdjustment(wd);
    }
    // From here on each value has its own switch; when that is off, the text keeps what it already
    // had.
    if (changeCharacterSpace) {
        text->SetCharacterSpacing(characterSpace);
    }
    if (changeLineSpace) {
        text->SetLineSpacing(lineSpace);
    }
    if (changeAlignment) {
        text->SetAlignment(alignment);
    }
    if (changeWrapping) {
        text->SetWrap(wrapping);
    }
    if (changeOverflow) {
        text->SetOverflow(overflow);
    }
}

void FontSizeView::Describe(engine::ComponentType<FontSizeView>& type) {
    // Each value is registered beside its switch, so a new setting needs both entries here as well
    // as its step in OnCreate.
    type.Field("fontSize", &FontSizeView::fontSize)
        .Field("autoSize", &FontSizeView::autoSize)
        .Field("min", &FontSizeView::min)
        .Field("max", &FontSizeView::max)
        .Field("wd", &FontSizeView::wd)
        .Field("changeCharacterSpace", &FontSizeView::changeCharacterSpace)
        .Field("characterSpace", &FontSizeView::characterSpace)
        .Field("changeLineSpace", &FontSizeView::changeLineSpace)
        .Field("lineSpace", &FontSizeView::lineSpace)
        .Field("changeAlignment", &FontSizeView::changeAlignment)
        .Field("alignment", &FontSizeView::alignment)
        .Field("changeWrapping", &FontSizeView::changeWrapping)
        .Field("wrapping", &FontSizeView::wrapping)
        .Field("changeOverflow", &FontSizeView::changeOverflow)
        .Field("overflow", &FontSizeView::overflow);
}

}  // namespace vt::ui

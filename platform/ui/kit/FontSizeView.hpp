#pragma once
// Applies text settings to the text widget of its object when it is created:
// the size, auto size with its range and width adjustment, and each optional
// setting (character and line spacing, alignment, wrapping, overflow) only when
// its change flag is set, so a scene can retune one text without restating it.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "ui/text/TextLayout.hpp"

namespace vt::ui {

class FontSizeView : public engine::Component {
public:
    static void Describe(engine::ComponentType<FontSizeView>& type);

    float fontSize = 0;
    bool autoSize = false;
    float min = 0;
    float max = 0;
    int wd = 0;
    bool changeCharacterSpace = false;
    float characterSpace = 0;
    bool changeLineSpace = false;
    float lineSpace = 0;
    bool changeAlignment = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool changeWrapping = false;
    bool wrapping = true;
    bool changeOverflow = false;
    VerticalOverflow overflow = VerticalOverflow::Overflow;

protected:
    void OnCreate() override;
};

}  // namespace vt::ui

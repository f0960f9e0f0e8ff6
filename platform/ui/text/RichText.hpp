#pragma once
// Rich-text tags of the game's texts: <color=#RRGGBB[AA]>, <b>, <i> and
// <size=n>, each closed by its </...>, nested. A tag that is not well formed, or
// a closing tag with nothing open to close, is shown as the text it is, so a
// stray "<" in a line of dialogue never swallows the rest. With colour tags
// ignored, colours come from the widget alone (the highlighted-name switch).

#include <string_view>
#include <vector>

#include "engine/math/Math.hpp"

namespace vt::ui {

struct StyledChar {
    char32_t codePoint = 0;
    bool hasColor = false;
    engine::Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0: the widget's size
};

struct RichTextOptions {
    bool richText = true;
    bool ignoreColorTags = false;
};

std::vector<StyledChar> ParseRichText(std::u32string_view text, RichTextOptions options);

}  // namespace vt::ui

/*
 * Turns tagged UTF-8 text into glyphs through three cached stages: parsed characters, a layout of
 * them, and glyphs placed on the screen. Setters only mark stages stale; the work waits for
 * EnsureLayout or Draw. A new text or tag setting redoes the parse, a size or spacing change
 * redoes the layout, and a moved origin, colour or character offset redoes just the placing.
 * PreferredHeight keeps its own cache beside these, so measuring leaves the shown layout alone.
 */
#include "ui/widgets/Text.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "ui/UiSystem.hpp"
#include "ui/text/CodePoints.hpp"
#include "ui/text/FontStack.hpp"
#include "ui/text/TextFieldCodecs.hpp"


namespace vt::ui {

void Text::SetText(std::string text) {
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    // The parse flag is separate from those in Invalidate, so a font or size change lays out again
    // without decoding the text again.
    _parseDirty = true;
    Invalidate();
}

void Text::SetFont(std::string key) {
    if (key != _font) {
        _font = std::move(key);
        Invalidate();
    }
}

void Text::SetFontSize(int size) {
    if (size != _size) {
        _size = size;
        Invalidate();
    }
}

void Text::SetAutoSize(bool value) {
    if (value != _autoSize) {
        _autoSize = value;
        Invalidate();
    }
}

void Text::SetSizeRange(int minSize, int maxSize) {
    _minSize = minSize;
    _maxSize = maxSize;
    Invalidate();
}

void Text::SetCharacterSpacing(float spacing) {
    _characterSpacing = spacing;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    Invalidate();
}

void Text::SetAlignment(TextAnchor alignment) {
    _alignment = alignment;
    Invalidate();
}

void Text::SetWrap(bool wrap) {
    _wrap = wrap;
    Invalidate();
}

void Text::SetOverflow(VerticalOverflow overflow) {
    _overflow = overflow;
    Invalidate();
}

void Text::SetRichText(bool value) {
    _richText = value;
    _parseDirty = true;
    Invalidate();
}

void Text::SetIgnoreColorTags(bool value) {
    _ignoreColorTags = value;
    _parseDirty = true;
    Invalidate();
}

// A zero offset is erased rather than stored, which keeps the map empty for plain text and lets
// PlaceGlyphs skip its lookup. The index is not checked here; one that matches no glyph has no
// effect.
void Text::SetCharacterOffset(int index, engine::Vector2 offset) {
    if (offset == engine::Vector2{}) {
        _offsets.erase(index);
    } else {
        _offsets[index] = offset;
    }
    _placedDirty = true;
}

engine::Vector2 Text::CharacterOffset(int index) const {
    const auto found = _offsets.find(index);
    return found == _offsets.end() ? engine::Vector2{} : found->second;
}

void Text::ClearCharacterOffsets() {
    _offsets.clear();
    _placedDirty = true;
}

int Text::CharacterCount() {
    ParseIfNeeded();
    return static_cast<int>(_characters.size());
}

// Must run before _characters is read; CharacterCount, EnsureLayout and PreferredHeight each call
// it first.
void Text::ParseIfNeeded() {
    if (!_parseDirty) {
        return;
    }
    _characters = ParseRichText(DecodeUtf8(_text), {_richText, _ignoreColorTags});
    _parseDirty = false;
}

void Text::EnsureLayout(UiSystem& ui) {
    const engine::RectData& rect = Owner().GetTransform().Rect();
    const float scale = rect.canvasScale > 0 ? rect.canvasScale : 1;
    // The rectangle, scale and font list change without passing through a setter, so they are
    // compared with the values of the last run. Position is left out on purpose: a move only needs
    // new placing.
    if (!_layoutDirty && _laidWidth == rect.screenRect.width && _laidHeight == rect.screenRect.height &&
        _laidScale == scale && _laidFonts == ui.Fonts().Version()) {
        return;
    }
    ParseIfNeeded();
    TextSettings settings = SettingsFor(ui, rect.screenRect.width, rect.screenRect.height, scale);
    if (_autoSize) {
        // The fitted size goes into the local settings only. _size keeps the configured value, so
        // the next fit does not start from an earlier result.
        settings.size = TextLayout::FitSize(_characters, settings, ui.Fonts(), _minSize, _maxSize);
    }
    _shownSize = settings.size;
    _layout = TextLayout::Run(_characters, settings, ui.Fonts());
    _laidWidth = rect.screenRect.width;
    _laidHeight = rect.screenRect.height;
    _laidScale = scale;
    _laidFonts = ui.Fonts().Version();
    _layoutDirty = false;
    // The placed glyphs came from the old layout, so they go stale with it even when origin and
    // colour are the same.
    _placedDirty = true;
}

float Text::PreferredHeight(UiSystem& ui, float widthPixels, float canvasScale) {
    const float scale = canvasScale > 0 ? canvasScale : 1;
    if (!_preferredDirty && _preferredWidth == widthPixels && _preferredScale == scale &&
        _preferredFonts == ui.Fonts().Version()) {
        return _preferredHeight;
    }
    ParseIfNeeded();
    TextSettings settings = SettingsFor(ui, widthPixels, 0, scale);
    // Height is passed as 0 because it is the unknown here; Overflow keeps that zero from limiting
    // the lines. The configured _size is measured, not the auto size.
    settings.overflow = VerticalOverflow::Overflow;
    // The layout works in pixels and the caller wants canvas units: 90 pixels at scale 1.5 gives
    // 60.
    _preferredHeight = TextLayout::Run(_characters, settings, ui.Fonts()).height / scale;
    _preferredWidth = widthPixels;
    _preferredScale = scale;
    _preferredFonts = ui.Fonts().Version();
    _preferredDirty = false;
    return _preferredHeight;
}

TextSettings Text::SettingsFor(UiSystem& ui, float width, float height, float scale) {
    TextSettings settings;
    settings.font = _font.empty() ? nullptr : ui.Face(_font);
    settings.size = _size;
    settings.scale = scale;
    settings.width = width;
    settings.height = height;
    settings.wrap = _wrap;
    settings.alignment = _alignment;
    settings.overflow = _overflow;
    settings.characterSpacing = _characterSpacing;
    settings.lineSpacing = _lineSpacing;
    settings.color = _color;
    return settings;
}

void Text::PlaceGlyphs(engine::Vector2 origin) {
    // A fresh block is built each time instead of editing the old one, because draw commands
    // already queued share that pointer.
    auto placed = std::make_shared<engine::DrawText>();
    placed->glyphs.reserve(_layout.glyphs.size());
    const IFontFace* lastFace = nullptr;
    std::uint16_t lastIndex = 0;
    for (const LaidGlyph& glyph : _layout.glyphs) {
        // Neighbouring glyphs mostly share a face, so the search through the key list runs only
        // when the face changes. Each glyph then stores a small index into that list.
        if (glyph.face != lastFace) {
            lastFace = glyph.face;
            const std::string& key = glyph.face != nullptr ? glyph.face->Key() : _font;
            const auto found = std::find(placed->faces.begin(), placed->faces.end(), key);
            lastIndex = static_cast<std::uint16_t>(found - placed->faces.begin());
            if (found == placed->faces.end()) {
                placed->faces.push_back(key);
            }
        }
        engine::DrawGlyph drawn;
        drawn.codePoint = glyph.codePoint;
        drawn.face = lastIndex;
        // The clamp comes before the narrowing: 70000 would otherwise wrap to 4464 in 16 bits.
        drawn.pixelSize = static_cast<std::uint16_t>(std::clamp(glyph.size, 0, 65535));
        drawn.bold = glyph.bold;
        drawn.italic = glyph.italic;
        drawn.pen = {origin.x + glyph.x, origin.y + glyph.baseline};
        if (!_offsets.empty()) {
            const auto found = _offsets.find(glyph.index);
            if (found != _offsets.end()) {
                // Offsets are in canvas units and the pen is in pixels, so an offset of 10 at
                // scale 1.5 moves the glyph by 15.
                const float scale = Owner().GetTransform().Rect().canvasScale;
                drawn.pen += found->second * scale;
            }
        }
        drawn.advance = glyph.advance;
        // The widget's colour may move (a fade) without a new layout.
        if (glyph.tagColor) {
            drawn.color = glyph.color;
            // A tag replaces the colour but still follows the widget's fade: tag alpha 0.8 under
            // widget alpha 0.5 draws at 0.4.
            drawn.color.a *= _color.a;
        } else {
            drawn.color = _color;
        }
        placed->glyphs.push_back(drawn);
    }
    _placed = std::move(placed);
    _placedOrigin = origin;
    _placedColor = _color;
    _placedDirty = false;
}

void Text::Draw(DrawContext& context) {
    EnsureLayout(context.ui);
    if (_layout.glyphs.empty()) {
        return;
    }
    const engine::RectF rect = ScreenRect();
    const engine::Vector2 origin{rect.x, rect.YMax()};
    // Colour is compared here because it is baked into each placed glyph. When nothing differs,
    // the command reuses the shared block as it is.
    if (_placedDirty || !_placed || !(origin == _placedOrigin) || !(_color == _placedColor)) {
        PlaceGlyphs(origin);
    }
    engine::DrawCommand command = MakeCommand(context, engine::DrawKind::Text);
    command.assetKey = _font;
    command.text = _layout.text;
    command.glyphs = _placed;
    context.list.Add(std::move(command));
}

void Text::Describe(engine::ComponentType<Text>& type) {
    DescribeGraphic(type);
    type.Field("text", &Text::_text)
        .Field("font", &Text::_font)
        .Field("size", &Text::_size)
        .Field("autoSize", &Text::_autoSize)
        .Field("minSize", &Text::_minSize)
        .Field("maxSize", &Text::_maxSize)
        .Field("widthAdjustment", &Text::_widthAdjustment)
        .Field("characterSpacing", &Text::_characterSpacing)
        .Field("lineSpacing", &Text::_lineSpacing)
        .Field("alignment", &Text::_alignment)
        .Field("wrap", &Text::_wrap)
        .Field("overflow", &Text::_overflow)
        .Field("richText", &Text::_richText)
        .Field("ignoreColorTags", &Text::_ignoreColorTags);
}

}  // namespace vt::ui

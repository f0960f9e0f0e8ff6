#pragma once
// A text widget: UTF-8 text with rich-text tags, laid out glyph by glyph in its
// rectangle with the font stack (its own font first, then the fallback list).
// Auto size picks the largest size from min to max that fits. Layout runs only
// when the text, a setting, the rectangle's size or the font list changed; an
// unchanged text hands the same glyphs to every frame. Per-character offsets
// (SetCharacterOffset, by index in the text without tags) move single glyphs for
// the typing and bouncing effects without a new layout.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawCommand.hpp"
#include "ui/text/RichText.hpp"
#include "ui/text/TextLayout.hpp"
#include "ui/widgets/Graphic.hpp"

namespace vt::ui {

class UiSystem;

class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    const std::string& Font() const { return _font; }
    void SetFont(std::string key);
    int FontSize() const { return _size; }
    void SetFontSize(int size);
    bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool value);
    int MinSize() const { return _minSize; }
    int MaxSize() const { return _maxSize; }
    void SetSizeRange(int minSize, int maxSize);
    // Character width adjustment of auto size, in percent (kept for the scenes).
    int WidthAdjustment() const { return _widthAdjustment; }
    void SetWidthAdjustment(int percent) { _widthAdjustment = percent; }
    float CharacterSpacing() const { return _characterSpacing; }
    void SetCharacterSpacing(float spacing);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    VerticalOverflow Overflow() const { return _overflow; }
    void SetOverflow(VerticalOverflow overflow);
    bool RichText() const { return _richText; }
    void SetRichText(bool value);
    bool IgnoreColorTags() const { return _ignoreColorTags; }
    void SetIgnoreColorTags(bool value);

    void SetCharacterOffset(int index, engine::Vector2 offset);
    engine::Vector2 CharacterOffset(int index) const;
    void ClearCharacterOffsets();
    // Characters of the text without tags.
    int CharacterCount();

    // Lays out now if anything changed (the layout pass calls this).
    void EnsureLayout(UiSystem& ui);
    const TextLayoutResult& Layout() const { return _layout; }
    // The size auto size chose (the font size without auto size).
    int ShownSize() const { return _shownSize; }
    // The height the text needs at a width in pixels, canvas units.
    float PreferredHeight(UiSystem& ui, float widthPixels, float canvasScale);

    void Draw(DrawContext& context) override;

    static void Describe(engine::ComponentType<Text>& type);

private:
    void Invalidate() {
        _layoutDirty = true;
        _preferredDirty = true;
    }
    TextSettings SettingsFor(UiSystem& ui, float width, float height, float scale);
    void ParseIfNeeded();
    void PlaceGlyphs(engine::Vector2 origin);

    std::string _text;
    std::string _font;
    int _size = 28;
    bool _autoSize = false;
    int _minSize = 10;
    int _maxSize = 40;
    int _widthAdjustment = 0;
    float _characterSpacing = 0;
    float _lineSpacing = 1;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    VerticalOverflow _overflow = VerticalOverflow::Overflow;
    bool _richText = true;
    bool _ignoreColorTags = false;

    std::vector<StyledChar> _characters;
    bool _parseDirty = true;
    bool _layoutDirty = true;
    TextLayoutResult _layout;
    int _shownSize = 0;
    float _laidWidth = -1;
    float _laidHeight = -1;
    float _laidScale = -1;
    std::uint64_t _laidFonts = 0;

    bool _preferredDirty = true;
    float _preferredWidth = -1;
    float _preferredScale = -1;
    std::uint64_t _preferredFonts = 0;
    float _preferredHeight = 0;

    std::unordered_map<int, engine::Vector2> _offsets;
    std::shared_ptr<engine::DrawText> _placed;
    engine::Vector2 _placedOrigin{};
    engine::Color _placedColor;
    bool _placedDirty = true;
};

}  // namespace vt::ui

#pragma once
// A face with fixed advances for headless runs and tests: a narrow character
// takes half the pixel size, a wide one (kana, ideographs, full-width forms) the
// whole size; the ascent is 0.8 of the size, the descent 0.2 and the line height
// the size. Its coverage can be narrowed so a test can see the fallback list at
// work (a Latin-only face before a Japanese-only one).

#include <string>

#include "ui/text/IFontFace.hpp"

namespace vt::ui {

class NullFontFace final : public IFontFace {
public:
    enum class Coverage { Everything, NarrowOnly, WideOnly };

    explicit NullFontFace(std::string key, Coverage coverage = Coverage::Everything)
        : _key(std::move(key)), _coverage(coverage) {}

    const std::string& Key() const override { return _key; }
    bool HasGlyph(char32_t codePoint) const override;
    FontMetrics Metrics(int pixelSize) const override;
    GlyphMetrics Glyph(char32_t codePoint, int pixelSize, FontStyle style) const override;

private:
    std::string _key;
    Coverage _coverage;
};

}  // namespace vt::ui

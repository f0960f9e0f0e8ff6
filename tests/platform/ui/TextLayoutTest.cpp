/*
 * Checks how styled text is cut into lines, placed and sized, and how rich text tags are read.
 * Text goes from UTF-8 to code points, through ParseRichText to styled characters, and then to
 * TextLayout with a FontStack. TextWorld supplies NullFonts, whose fixed widths let the expected
 * positions be worked out by hand. The tests compare the text with its line breaks, the glyph
 * positions and the styles of single characters.
 */
#include "ui/text/TextLayout.hpp"

#include <gtest/gtest.h>

#include "log/Log.hpp"
#include "ui/text/CodePoints.hpp"
#include "ui/text/FontStack.hpp"
#include "ui/text/NullFonts.hpp"
#include "ui/text/RichText.hpp"

namespace vt::ui {
namespace {

// Size 20: a narrow character takes 10 pixels, a wide one 20.
struct TextWorld {
    NullFonts fonts;
    FontStack stack;
    TextWorld() { stack.SetFallbacks({fonts.Face("fonts/ui")}); }

    // Overwrites size, width and height in its own copy of the settings, so a caller can choose
    // alignment and the like but not these three. A test that needs another height calls
    // TextLayout::Run itself.
    TextLayoutResult Lay(const std::string& text, float width, TextSettings settings = {}) {
        settings.size = 20;
        settings.width = width;
        settings.height = 1000;
        return TextLayout::Run(ParseRichText(DecodeUtf8(text), {}), settings, stack);
    }
};

TEST(TextLayout, WrapsLatinAtSpacesAndJapaneseBetweenCharactersWithThePunctuationRules) {
    struct Case {
        const char* text;
        float width;
        const char* lines;
    };
    // Five wide characters of 20 exactly fill a width of 100. When the sixth may not begin a line,
    // the fifth moves down with it, which gives four characters and then お。か. A space at which a
    // line breaks is dropped from the result.
    const Case cases[] = {
        {"hello world", 80, "hello\nworld"},
        {"aaaa bbbb", 50, "aaaa\nbbbb"},
        {"abcdefghijkl", 100, "abcdefghij\nkl"},  // a word wider than the line breaks anywhere
        {"あいうえおかき", 100, "あいうえお\nかき"},
        {"あいうえお。か", 100, "あいうえ\nお。か"},    // no full stop at a line start
        {"あいうえお、か", 100, "あいうえ\nお、か"},    // nor a comma
        {"あいうえお」か", 100, "あいうえ\nお」か"},    // nor a closing bracket
        {"あいうえおゃ", 100, "あいうえ\nおゃ"},        // nor a small kana
        {"あいうえおー", 100, "あいうえ\nおー"},        // nor the long-vowel mark
        {"あいうえ「お", 100, "あいうえ\n「お"},        // no opening bracket at a line end
        {"Hello あいう", 100, "Hello あい\nう"},
        {"a\nb", 100, "a\nb"},
        {"short", 100, "short"},
        {"", 100, ""},
    };
    TextWorld world;
    for (const Case& c : cases) {
        EXPECT_EQ(world.Lay(c.text, c.width).text, c.lines) << c.text;
    }
}

TEST(TextLayout, ATabIsBlankSpaceFourSpacesWideAndNoMissingGlyph) {
    TextWorld world;
    // Must exist before the layout runs, or a warning about a missing glyph would not be caught.
    log::Capture capture;
    const TextLayoutResult laid = world.Lay("a\tb", 1000);
    ASSERT_EQ(laid.glyphs.size(), 3U);
    EXPECT_EQ(laid.glyphs[1].codePoint, U' ');
    // Four spaces of 10 make 40, so the b after it starts at 10 + 40 = 50.
    EXPECT_FLOAT_EQ(laid.glyphs[1].advance, 40);
    EXPECT_FLOAT_EQ(laid.glyphs[2].x, 50);
    for (const auto& entry : capture.Entries()) {
        EXPECT_NE(entry.severity, log::Severity::Warning) << entry.message;
    }
}

TEST(TextLayout, AlignsLinesAndTruncatesBelowTheRectangle) {
    TextWorld world;
    TextSettings settings;
    settings.alignment = TextAnchor::UpperRight;
    const TextLayoutResult right = world.Lay("ab", 100, settings);
    ASSERT_EQ(right.glyphs.size(), 2U);
    // Two letters of 10 end at the right edge: 100 - 20 = 80. Heights run down from the top as
    // negative numbers.
    EXPECT_FLOAT_EQ(right.glyphs[0].x, 80);
    EXPECT_FLOAT_EQ(right.glyphs[0].baseline, -16);  // ascent 0.8 of the size

    settings.alignment = TextAnchor::MiddleCenter;
    // Set by hand because Lay would force the height to 1000. The line of 20 is centred in 100, so
    // it starts at 40 both across and down, and its baseline lies a further 16 below.
    settings.size = 20;
    settings.width = 100;
    settings.height = 100;
    const TextLayoutResult middle = TextLayout::Run(ParseRichText(U"ab", {}), settings, world.stack);
    EXPECT_FLOAT_EQ(middle.glyphs[0].x, 40);
    EXPECT_FLOAT_EQ(middle.glyphs[0].baseline, -40 - 16);

    settings.alignment = TextAnchor::UpperLeft;
    settings.overflow = VerticalOverflow::Truncate;
    // Fifteen characters at five a line need three lines, or 60. The third does not fit in 45 and
    // is left out whole, which fits reports as false.
    settings.height = 45;  // two lines of 20
    const TextLayoutResult cut =
        TextLayout::Run(ParseRichText(U"あいうえおかきくけこさしすせそ", {}), settings, world.stack);
    EXPECT_EQ(cut.text, EncodeUtf8(U"あいうえお\nかきくけこ"));
    EXPECT_FALSE(cut.fits);
}

TEST(TextLayout, AutoSizeTakesTheLargestSizeThatFits) {
    TextWorld world;
    TextSettings settings;
    settings.width = 100;
    settings.height = 20;
    const auto characters = ParseRichText(U"あいうえお", {});
    // At size 20 five wide characters take exactly 100 by 20, and a larger size would overflow
    // both ways. With a height of 10 the answer is the lower bound itself.
    EXPECT_EQ(TextLayout::FitSize(characters, settings, world.stack, 10, 40), 20);
    settings.height = 10;
    EXPECT_EQ(TextLayout::FitSize(characters, settings, world.stack, 10, 40), 10);
}

TEST(RichText, AppliesWellFormedTagsAndShowsTheRestAsText) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"<b>bold</b>", "bold"},
        {"<color=#FF0000>red</color>", "red"},
        {"<size=40>big</size> small", "big small"},
        {"<i>it</i>", "it"},
        {"a < b", "a < b"},
        {"<color=red>x</color>", "<color=red>x</color>"},  // not a hex colour: all shown
        {"x</b>", "x</b>"},                                // nothing open to close
        {"<unknown>x", "<unknown>x"},
    };
    for (const Case& c : cases) {
        std::u32string shown;
        for (const StyledChar& ch : ParseRichText(DecodeUtf8(c.text), {})) {
            shown.push_back(ch.codePoint);
        }
        EXPECT_EQ(EncodeUtf8(shown), c.shown) << c.text;
    }
    const auto red = ParseRichText(U"<color=#FF0000>r</color>w", {});
    // Tags take no place in the result, so index 0 is r and index 1 is the w after the closing
    // tag.
    ASSERT_EQ(red.size(), 2U);
    EXPECT_TRUE(red[0].hasColor);
    EXPECT_FLOAT_EQ(red[0].color.r, 1);
    EXPECT_FALSE(red[1].hasColor);
    const auto ignored = ParseRichText(U"<color=#FF0000>r</color>", {true, true});
    EXPECT_FALSE(ignored[0].hasColor);
    // With the first flag off the tags stay as ordinary characters: 3 + 1 + 4 = 8.
    const auto plain = ParseRichText(U"<b>x</b>", {false, false});
    EXPECT_EQ(plain.size(), 8U);
    // Nested tags add up, so the one character carries both the bold and the size.
    const auto sized = ParseRichText(U"<b><size=40>x</size></b>", {});
    EXPECT_TRUE(sized[0].bold);
    EXPECT_EQ(sized[0].size, 40);
}

}  // namespace
}  // namespace vt::ui

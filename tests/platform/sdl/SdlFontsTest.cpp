/*
 * Checks the faces SdlFonts hands out against real font files opened through SDL_ttf. The tests
 * build an SdlWorld first, then an SdlFonts over its font store, and fetch faces by key. Those
 * faces are asked for metrics, advances and kerning, or put into a FontStack that picks one per
 * character. The last test asks SDL_ttf for the same numbers, so an answer kept under the wrong
 * key shows up as a difference.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "SdlFixtures.hpp"
#include "sdl/SdlFonts.hpp"
#include "ui/text/FontStack.hpp"

TEST(SdlFonts, TheDefaultStackTakesIpaGothicForKanaAndDejaVuForLatin) {
    vt::test::SdlWorld world;
    vt::sdl::SdlFonts fonts(world.fonts);
    const auto latin = fonts.Face("fonts/ui-latin");
    const auto japanese = fonts.Face("fonts/ui-jp");
    ASSERT_TRUE(latin && japanese);
    vt::ui::FontStack stack;
    // The order decides: with no preferred face the Latin one is tried first and takes U'A',
    // although the Japanese face can draw that letter too.
    stack.SetFallbacks({latin, japanese});
    EXPECT_EQ(stack.Pick(nullptr, U'A')->Key(), "fonts/ui-latin");
    EXPECT_EQ(stack.Pick(nullptr, U'あ')->Key(), "fonts/ui-jp");
    // A text in IPAGothic keeps it for Latin too.
    EXPECT_EQ(stack.Pick(japanese.get(), U'A')->Key(), "fonts/ui-jp");
    EXPECT_EQ(fonts.Face("fonts/gone"), nullptr);
}

TEST(SdlFonts, MetricsAndAdvancesComeFromTheFontFiles) {
    vt::test::SdlWorld world;
    vt::sdl::SdlFonts fonts(world.fonts);
    const auto latin = fonts.Face("fonts/ui-latin");
    const auto japanese = fonts.Face("fonts/ui-jp");
    const auto metrics = latin->Metrics(32);
    EXPECT_GT(metrics.ascent, 20);
    EXPECT_LT(metrics.descent, 0);
    // The descent is negative, so subtracting it adds the depth below the baseline to the ascent.
    EXPECT_GE(metrics.lineHeight, metrics.ascent - metrics.descent);
    // A narrow Latin letter against a full-width kana.
    const float letter = latin->Glyph(U'i', 32, vt::ui::FontStyle::Normal).advance;
    const float kana = japanese->Glyph(U'あ', 32, vt::ui::FontStyle::Normal).advance;
    EXPECT_LT(letter, 16);
    // A full-width character is as wide as the em, so at size 32 it advances by about 32.
    EXPECT_NEAR(kana, 32, 1);
    EXPECT_GT(latin->Glyph(U'W', 32, vt::ui::FontStyle::Bold).advance,
              latin->Glyph(U'i', 32, vt::ui::FontStyle::Bold).advance);
}

TEST(SdlFonts, KeptAnswersEqualTheFontFilesForEverySizeStyleAndPair) {
    vt::test::SdlWorld world;
    vt::sdl::SdlFonts fonts(world.fonts);
    const auto latin = fonts.Face("fonts/ui-latin");
    const auto japanese = fonts.Face("fonts/ui-jp");
    ASSERT_TRUE(latin && japanese);
    // Asks SDL_ttf itself, past the face under test. Only the advance is wanted, so the four box
    // outputs are null.
    const auto fileAdvance = [&world](const char* key, char32_t c, int size, int style) {
        int advance = 0;
        TTF_GlyphMetrics32(world.fonts.Font(key, size, style), c, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance);
    };
    const auto fileKerning = [&world](char32_t left, char32_t right, int size) {
        return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(world.fonts.Font("fonts/ui-latin", size), left, right));
    };
    // Asked twice over, in an order that would mix up sizes or styles kept
    // under one another's keys.
    for (int round = 0; round < 2; ++round) {
        // 32 and 33 are neighbours, so an answer kept for one size and given for the other is
        // caught.
        for (const int size : {12, 32, 33, 200}) {
            for (const char32_t c : {U'W', U'i', U'A', U'V'}) {
                EXPECT_EQ(latin->Glyph(c, size, vt::ui::FontStyle::Normal).advance,
                          fileAdvance("fonts/ui-latin", c, size, 0));
                EXPECT_EQ(latin->Glyph(c, size, vt::ui::FontStyle::Bold).advance,
                          fileAdvance("fonts/ui-latin", c, size, TTF_STYLE_BOLD));
            }
            EXPECT_EQ(japanese->Glyph(U'あ', size, vt::ui::FontStyle::Normal).advance,
                      fileAdvance("fonts/ui-jp", U'あ', size, 0));
            EXPECT_EQ(latin->Kerning(U'A', U'V', size), fileKerning(U'A', U'V', size));
            // The pair is asked both ways round because kerning depends on which letter stands
            // left.
            EXPECT_EQ(latin->Kerning(U'V', U'A', size), fileKerning(U'V', U'A', size));
            EXPECT_EQ(latin->Metrics(size).lineHeight,
                      static_cast<float>(TTF_FontLineSkip(world.fonts.Font("fonts/ui-latin", size))));
        }
        EXPECT_TRUE(latin->HasGlyph(U'A'));
        EXPECT_FALSE(latin->HasGlyph(U'あ'));
        EXPECT_TRUE(japanese->HasGlyph(U'あ'));
    }
    // Shows that the two styles really differ for this letter; otherwise the equalities above
    // could not reveal a mix-up.
    EXPECT_NE(latin->Glyph(U'W', 32, vt::ui::FontStyle::Bold).advance,
              latin->Glyph(U'W', 32, vt::ui::FontStyle::Normal).advance);
}

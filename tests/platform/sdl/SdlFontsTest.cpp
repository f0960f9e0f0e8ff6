#include <gtest/gtest.h>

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
    EXPECT_GE(metrics.lineHeight, metrics.ascent - metrics.descent);
    // A narrow Latin letter against a full-width kana.
    const float letter = latin->Glyph(U'i', 32, vt::ui::FontStyle::Normal).advance;
    const float kana = japanese->Glyph(U'あ', 32, vt::ui::FontStyle::Normal).advance;
    EXPECT_LT(letter, 16);
    EXPECT_NEAR(kana, 32, 1);
    EXPECT_GT(latin->Glyph(U'W', 32, vt::ui::FontStyle::Bold).advance,
              latin->Glyph(U'i', 32, vt::ui::FontStyle::Bold).advance);
}

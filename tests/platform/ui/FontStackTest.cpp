/*
 * Picks fonts for single characters and checks when fonts are loaded, using NullFonts, whose faces
 * have simple fixed widths and can be limited to narrow or wide characters. FontStack tries the
 * text's own face first and then its fallbacks in order. ShippedFonts records the keys it is asked
 * for, so the UiSystem tests can show that defaults are fetched only on first use and not at all
 * once a program has chosen. The last test covers UTF-8 handling by characters instead of bytes.
 */
#include "ui/text/FontStack.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/MemorySource.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "log/Log.hpp"
#include "tasks/FrameScheduler.hpp"
#include "ui/UiSystem.hpp"
#include "ui/text/CodePoints.hpp"
#include "ui/text/NullFonts.hpp"

namespace vt::ui {
namespace {

TEST(NullFonts, NarrowCharactersTakeHalfTheSizeAndWideOnesTheWhole) {
    NullFonts fonts;
    const auto face = fonts.Face("fonts/ui");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Key(), "fonts/ui");
    EXPECT_FLOAT_EQ(face->Glyph(U'A', 28, FontStyle::Normal).advance, 14);
    EXPECT_FLOAT_EQ(face->Glyph(U'あ', 28, FontStyle::Normal).advance, 28);
    // Japanese punctuation and full-width Latin letters count as wide, and bold adds nothing to
    // the advance.
    EXPECT_FLOAT_EQ(face->Glyph(U'。', 28, FontStyle::Bold).advance, 28);
    EXPECT_FLOAT_EQ(face->Glyph(U'Ａ', 20, FontStyle::Normal).advance, 20);
    EXPECT_FLOAT_EQ(face->Metrics(20).lineHeight, 20);
    // One key, one face.
    EXPECT_EQ(fonts.Face("fonts/ui"), face);
}

TEST(FontStack, EachCodePointTakesTheFirstFaceThatHasIt) {
    NullFonts fonts;
    fonts.Add("fonts/dejavu", NullFontFace::Coverage::NarrowOnly);
    fonts.Add("fonts/ipagothic", NullFontFace::Coverage::WideOnly);
    fonts.Add("fonts/title", NullFontFace::Coverage::NarrowOnly);
    FontStack stack;
    // fonts/title is left out of the fallbacks: it can be picked only when it is passed in as the
    // text's own face.
    stack.SetFallbacks({fonts.Face("fonts/dejavu"), fonts.Face("fonts/ipagothic")});
    // The shared_ptr returned by Face is gone after this line, so the raw pointer relies on the
    // library keeping the face.
    const IFontFace* title = fonts.Face("fonts/title").get();

    EXPECT_EQ(stack.Pick(title, U'A')->Key(), "fonts/title");
    // Neither title nor the first fallback has a wide glyph, so the search reaches the second
    // fallback. With nullptr below, it starts at the fallbacks.
    EXPECT_EQ(stack.Pick(title, U'あ')->Key(), "fonts/ipagothic");
    EXPECT_EQ(stack.Pick(nullptr, U'A')->Key(), "fonts/dejavu");
    EXPECT_EQ(stack.Pick(nullptr, U'漢')->Key(), "fonts/ipagothic");
}

TEST(FontStack, AGlyphNoFaceHasIsLoggedOnceAndDrawnWithTheTextsFace) {
    NullFonts fonts;
    fonts.Add("fonts/latin", NullFontFace::Coverage::NarrowOnly);
    FontStack stack;
    stack.SetFallbacks({fonts.Face("fonts/latin")});
    const IFontFace* latin = fonts.Face("fonts/latin").get();
    log::Capture capture;
    // With no face to offer, Pick returns the text's own face and not null, and the repeated call
    // must not add a second warning.
    EXPECT_EQ(stack.Pick(latin, U'あ'), latin);
    EXPECT_EQ(stack.Pick(latin, U'あ'), latin);
    int warnings = 0;
    for (const auto& entry : capture.Entries()) {
        warnings += entry.message.find("U+3042") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
    const auto before = stack.Version();
    // Even an equal list raises the version, so a holder of the old number can tell that the
    // fallbacks were set again.
    stack.SetFallbacks({fonts.Face("fonts/latin")});
    EXPECT_GT(stack.Version(), before);
}

// A library that ships only the faces it was given, as the program's does,
// warns about any other key and remembers every key it was asked for.
class ShippedFonts final : public IFontLibrary {
public:
    explicit ShippedFonts(std::vector<std::string> shipped) : _shipped(std::move(shipped)) {}
    std::shared_ptr<const IFontFace> Face(std::string_view key) override {
        // The key is recorded before the lookup, so keys that turn out to be missing are listed
        // too. It is copied into a string because a string_view does not own its text.
        asked.emplace_back(key);
        for (const std::string& shipped : _shipped) {
            if (shipped == key) {
                return _fonts.Face(key);
            }
        }
        log::Warning("{}: no such font file", key);
        return nullptr;
    }
    std::vector<std::string> asked;

private:
    std::vector<std::string> _shipped;
    NullFonts _fonts;
};

int Warnings(const log::Capture& capture) {
    int count = 0;
    for (const auto& entry : capture.Entries()) {
        count += entry.severity == log::Severity::Warning ? 1 : 0;
    }
    return count;
}

TEST(UiSystemFonts, AProgramThatChoosesItsFallbacksBeforeAnyTextNeverAsksForTheDefaultOnes) {
    tasks::ManualFrameScheduler scheduler;
    engine::MemorySource files;
    engine::ComponentRegistry registry;
    engine::Engine engine(scheduler, files, registry);
    ShippedFonts fonts({"fonts/ui-latin", "fonts/ui-jp"});
    log::Capture capture;
    UiSystem ui(engine, fonts);
    // The choice is made before the first call to Fonts(), which would otherwise bring in the
    // defaults; asked must then hold these two keys alone.
    ui.SetFallbackFonts({"fonts/ui-latin", "fonts/ui-jp"});
    ASSERT_EQ(ui.Fonts().Fallbacks().size(), 2U);
    EXPECT_EQ(ui.Fonts().Pick(nullptr, U'A')->Key(), "fonts/ui-latin");
    EXPECT_EQ(fonts.asked, (std::vector<std::string>{"fonts/ui-latin", "fonts/ui-jp"}));
    EXPECT_EQ(Warnings(capture), 0);
}

TEST(UiSystemFonts, WithoutAChoiceTheFirstTextTakesTheDefaultsAndAMissingOneWarns) {
    tasks::ManualFrameScheduler scheduler;
    engine::MemorySource files;
    engine::ComponentRegistry registry;
    engine::Engine engine(scheduler, files, registry);
    // Only the first default font is shipped, so the others are asked for in vain.
    ShippedFonts fonts({UiSystem::DefaultFallbackFonts().front()});
    log::Capture capture;
    UiSystem ui(engine, fonts);
    EXPECT_TRUE(fonts.asked.empty()) << "nothing is loaded before a text needs it";
    // This first call to Fonts() triggers the loading. All default keys are asked for, but a face
    // that comes back null is not kept, which leaves one fallback.
    EXPECT_EQ(ui.Fonts().Fallbacks().size(), 1U);
    EXPECT_EQ(fonts.asked, UiSystem::DefaultFallbackFonts());
    EXPECT_GE(Warnings(capture), 1) << "the default face that is not there is a missing font";
}

TEST(CodePoints, DecodesCountsAndCutsBetweenCharacters) {
    EXPECT_EQ(DecodeUtf8("aあ🎉"), std::u32string(U"aあ🎉"));
    // These five characters take three bytes each in UTF-8, so a count of bytes would give 15, and
    // cutting after two characters means cutting after six bytes.
    EXPECT_EQ(CountCodePoints("名前はアイ"), 5U);
    EXPECT_EQ(FirstCodePoints("名前はアイ", 2), "名前");
    // A limit beyond the end gives the whole text.
    EXPECT_EQ(FirstCodePoints("ab", 5), "ab");
    // A broken byte shows as one replacement character; the rest survives.
    EXPECT_EQ(DecodeUtf8("a\xFF" "b"), std::u32string(U"a\uFFFDb"));
    EXPECT_EQ(EncodeUtf8(U"あa"), "あa");
}

}  // namespace
}  // namespace vt::ui

/*
 * Checks how the font cache picks a face for a character from an ordered stack, and what it does
 * when a face has no usable file. Both tests use the two system fonts that the fixture registers.
 */
#include <gtest/gtest.h>

#include "log/Log.hpp"
#include "SdlFixtures.hpp"

TEST(SdlFontCache, EachCodePointTakesTheFirstFaceOfTheStackThatHasIt) {
    vt::test::SdlWorld world;
    const std::vector<std::string> stack{"fonts/ui-latin", "fonts/ui-jp"};
    const struct {
        char32_t codePoint;
        const char* face;
    } table[] = {
        {U'A', "fonts/ui-latin"},   // DejaVu Sans
        {U'あ', "fonts/ui-jp"},     // IPAGothic
        {U'漢', "fonts/ui-jp"},
        {U'é', "fonts/ui-latin"},
        {U'\U0001FAE0', "fonts/ui-latin"},  // nobody has it: the text's own face draws its box
    };
    // The cast makes a failure print the code point as a number.
    for (const auto& row : table) {
        EXPECT_EQ(world.fonts.PickFace(stack, row.codePoint), row.face) << static_cast<int>(row.codePoint);
    }
    // With IPAGothic first, it answers for Latin too.
    EXPECT_EQ(world.fonts.PickFace({"fonts/ui-jp", "fonts/ui-latin"}, U'A'), "fonts/ui-jp");
}

TEST(SdlFontCache, AFaceWithoutAFileIsWarnedOnceAndSkipped) {
    vt::test::SdlWorld world;
    vt::log::Capture capture;
    EXPECT_EQ(world.fonts.PickFace({"fonts/gone", "fonts/ui-jp"}, U'あ'), "fonts/ui-jp");
    // The second request for the missing face, so the single warning counted next covers both
    // calls.
    EXPECT_EQ(world.fonts.Font("fonts/gone", 20), nullptr);
    EXPECT_EQ(capture.Count(vt::log::Severity::Warning, "fonts/gone: no such font file"), 1);
    // The face key has no extension but the file does; a file that exists and cannot be read as a
    // font gets its own message.
    world.files.Add("fonts/bad.ttf", "not a font");
    EXPECT_EQ(world.fonts.Font("fonts/bad", 20), nullptr);
    EXPECT_EQ(capture.Count(vt::log::Severity::Warning, "fonts/bad: the font could not be opened"), 1);
}

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/sdl/SdlFixtures.hpp"

// The ending screen in the real window under a virtual display, drawn by SDL's
// software renderer with an unaccelerated window surface, so every machine
// gives the same pixels: the figure, the NEW mark, the Japanese texts through
// the fallback fonts, the month banners with the year's events and the crew.
TEST(EndingScreenWindow, OpensUnderXvfbAndItsScreenshotMatchesTheGolden) {
    const auto folder = std::filesystem::temp_directory_path() / ("vt-ending-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string shot = (folder / "ending.png").string();
    int status = 0;
    const std::string printed = vt::test::RunInVirtualWindow(
        "'" VT_ENDING_SHOT_PROGRAM "' --fixtures '" VT_VIEWS_TEST_DIR "/ending/fixtures' --screenshot '" + shot + "'",
        VT_LSAN_SUPPRESSIONS, status);
    EXPECT_EQ(status, 0) << printed;

    vt::test::SdlWorld world;
    const auto screenshot = world.codec.Decode(vt::test::ReadWholeFile(shot), shot);
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(screenshot) << printed;
    EXPECT_EQ(screenshot->width, 1334);
    EXPECT_EQ(screenshot->height, 750);
    vt::test::ExpectMatchesGolden(*screenshot, "ending-screen", world.codec);
}

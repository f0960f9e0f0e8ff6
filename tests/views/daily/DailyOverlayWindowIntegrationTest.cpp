#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/sdl/SdlFixtures.hpp"

// The free-play HUD with its side menu open, then the calendar, in the real
// window under a virtual display, drawn by SDL's software renderer with an
// unaccelerated window surface so every machine gives the same pixels: the
// game's own Daily fragments and art, the Japanese texts through the fallback
// fonts.
TEST(DailyOverlayWindow, TheHudAndTheCalendarUnderXvfbMatchTheirGoldens) {
    const auto folder = std::filesystem::temp_directory_path() / ("vt-daily-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string hud = (folder / "hud.png").string();
    const std::string calendar = (folder / "calendar.png").string();
    int status = 0;
    const std::string printed = vt::test::RunInVirtualWindow(
        "'" VT_DAILY_SHOT_PROGRAM "' --content '" VT_CONTENT_DIR "' --hud '" + hud + "' --calendar '" + calendar + "'",
        VT_LSAN_SUPPRESSIONS, status);
    EXPECT_EQ(status, 0) << printed;

    vt::test::SdlWorld world;
    for (const auto& [path, golden] : {std::pair{hud, "daily-hud"}, std::pair{calendar, "daily-calendar"}}) {
        const auto screenshot = world.codec.Decode(vt::test::ReadWholeFile(path), path);
        ASSERT_TRUE(screenshot) << printed;
        EXPECT_EQ(screenshot->width, 1334);
        EXPECT_EQ(screenshot->height, 750);
        vt::test::ExpectMatchesGolden(*screenshot, golden, world.codec);
    }
    std::filesystem::remove_all(folder);
}

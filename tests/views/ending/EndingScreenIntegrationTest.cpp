#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/sdl/SdlFixtures.hpp"

namespace {

std::string Output(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return out;
    }
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        out += buffer;
    }
    status = pclose(pipe);
    return out;
}

}  // namespace

// The ending screen in the real window under a virtual display, drawn by SDL's
// software renderer with an unaccelerated window surface, so every machine
// gives the same pixels: the figure, the NEW mark, the Japanese texts through
// the fallback fonts, the month banners with the year's events and the crew.
TEST(EndingScreenWindow, OpensUnderXvfbAndItsScreenshotMatchesTheGolden) {
    const auto folder = std::filesystem::temp_directory_path() / ("vt-ending-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string shot = (folder / "ending.png").string();
    const std::string command =
        "xvfb-run -a -s '-screen 0 1334x750x24' env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "
        "SDL_VIDEODRIVER=x11 LSAN_OPTIONS=suppressions=" VT_LSAN_SUPPRESSIONS " '" VT_ENDING_SHOT_PROGRAM
        "' --fixtures '" VT_VIEWS_TEST_DIR "/ending/fixtures' --screenshot '" + shot + "' 2>&1";
    int status = 0;
    const std::string printed = Output(command, status);
    EXPECT_EQ(status, 0) << printed;

    vt::test::SdlWorld world;
    const auto screenshot = world.codec.Decode(vt::test::ReadWholeFile(shot), shot);
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(screenshot) << printed;
    EXPECT_EQ(screenshot->width, 1334);
    EXPECT_EQ(screenshot->height, 750);
    vt::test::ExpectMatchesGolden(*screenshot, "ending-screen", world.codec);
}

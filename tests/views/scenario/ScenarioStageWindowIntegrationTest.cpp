// The scenario stage of the game's own scene file in a real window under a
// virtual display: a Japanese line with its speaker in the message window,
// drawn by SDL's software renderer inside Xvfb, so the pixels are the same on
// every machine. The golden image is tests/golden/scenario-stage.png.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "SdlFixtures.hpp"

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

TEST(ScenarioStageWindow, AJapaneseLineWithItsSpeakerMatchesTheGoldenUnderXvfb) {
    const auto folder = std::filesystem::temp_directory_path() / ("vt-stage-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string shot = (folder / "stage.png").string();
    const std::string command =
        "xvfb-run -a -s '-screen 0 1334x750x24' env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "
        "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 LSAN_OPTIONS=suppressions=" VT_LSAN_SUPPRESSIONS
        " '" VT_STAGE_PROGRAM "' --content '" VT_CONTENT_DIR "' --frames 8 --screenshot '" + shot + "' 2>&1";
    int status = 0;
    const std::string printed = Output(command, status);
    EXPECT_EQ(status, 0) << printed;
    EXPECT_NE(printed.find("page 恵比寿 おはよう、おふく。"), std::string::npos) << printed;

    vt::test::SdlWorld world;
    const auto screenshot = world.codec.Decode(vt::test::ReadWholeFile(shot), shot);
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(screenshot);
    EXPECT_EQ(screenshot->width, 1334);
    EXPECT_EQ(screenshot->height, 750);
    vt::test::ExpectMatchesGolden(*screenshot, "scenario-stage", world.codec);
}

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

TEST(ScenarioStageWindow, AJapaneseLineWithItsSpeakerMatchesTheGoldenUnderXvfb) {
    const auto folder = std::filesystem::temp_directory_path() / ("vt-stage-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string shot = (folder / "stage.png").string();
    int status = 0;
    const std::string printed = vt::test::RunInVirtualWindow(
        "'" VT_STAGE_PROGRAM "' --content '" VT_CONTENT_DIR "' --frames 8 --screenshot '" + shot + "'",
        VT_LSAN_SUPPRESSIONS, status);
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

// The scenario stage of the game's own scene file in a real window under a
// virtual display: a Japanese line with its speaker in the message window,
// drawn by SDL's software renderer inside Xvfb, so the pixels are the same on
// every machine. The golden image is tests/golden/scenario-stage.png.

#include <gtest/gtest.h>

#include <string>

#include "SdlFixtures.hpp"

TEST(ScenarioStageWindow, AJapaneseLineWithItsSpeakerMatchesTheGoldenUnderXvfb) {
    const std::string printed = vt::test::ExpectWindowShotsMatchGoldens(
        "'" VT_STAGE_PROGRAM "' --content '" VT_CONTENT_DIR "' --frames 8 --screenshot {scenario-stage}");
    EXPECT_NE(printed.find("page 恵比寿 おはよう、おふく。"), std::string::npos) << printed;
}

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "SdlFixtures.hpp"

// The real window under a virtual display: SDL's software renderer inside Xvfb
// (with an unaccelerated window surface, so no GL driver loads) gives the same
// pixels on every machine, and the dummy audio driver plays the chime without a
// sound card. In the sanitizer build the child's leak report skips what the
// system libraries in the suppression file keep for the whole process.
TEST(DemoWindow, OpensUnderXvfbPlaysItsSoundAndItsScreenshotMatchesTheGolden) {
    const auto folder = std::filesystem::temp_directory_path() / ("vt-demo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string shot = (folder / "demo.png").string();
    int status = 0;
    const std::string printed = vt::test::RunInVirtualWindow(
        "'" VT_DEMO_PROGRAM "' --frames 3 --screenshot '" + shot + "'", VT_LSAN_SUPPRESSIONS, status);
    EXPECT_EQ(status, 0) << printed;
    EXPECT_NE(printed.find("played audio/se/chime"), std::string::npos) << printed;

    vt::test::SdlWorld world;
    const auto screenshot = world.codec.Decode(vt::test::ReadWholeFile(shot), shot);
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(screenshot);
    EXPECT_EQ(screenshot->width, 1334);
    EXPECT_EQ(screenshot->height, 750);
    vt::test::ExpectMatchesGolden(*screenshot, "demo-window", world.codec);
}

#include <gtest/gtest.h>

#include <string>

#include "SdlFixtures.hpp"

// The real window under a virtual display: SDL's software renderer inside Xvfb
// (with an unaccelerated window surface, so no GL driver loads) gives the same
// pixels on every machine, and the dummy audio driver plays the chime without a
// sound card. In the sanitizer build the child's leak report skips what the
// system libraries in the suppression file keep for the whole process.
TEST(DemoWindow, OpensUnderXvfbPlaysItsSoundAndItsScreenshotMatchesTheGolden) {
    const std::string printed =
        vt::test::ExpectWindowShotsMatchGoldens("'" VT_DEMO_PROGRAM "' --frames 3 --screenshot {demo-window}");
    EXPECT_NE(printed.find("played audio/se/chime"), std::string::npos) << printed;
}

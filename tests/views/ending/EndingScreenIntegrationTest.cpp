#include <gtest/gtest.h>

#include "platform/sdl/SdlFixtures.hpp"

// The ending screen in the real window under a virtual display, drawn by SDL's
// software renderer with an unaccelerated window surface, so every machine
// gives the same pixels: the figure, the NEW mark, the Japanese texts through
// the fallback fonts, the month banners with the year's events and the crew.
TEST(EndingScreenWindow, OpensUnderXvfbAndItsScreenshotMatchesTheGolden) {
    vt::test::ExpectWindowShotsMatchGoldens("'" VT_ENDING_SHOT_PROGRAM "' --fixtures '" VT_VIEWS_TEST_DIR
                                            "/ending/fixtures' --screenshot {ending-screen}");
}

#include <gtest/gtest.h>

#include "platform/sdl/SdlFixtures.hpp"

// The free-play HUD with its side menu open, then the calendar, in the real
// window under a virtual display, drawn by SDL's software renderer with an
// unaccelerated window surface so every machine gives the same pixels: the
// game's own Daily fragments and art, the Japanese texts through the fallback
// fonts.
TEST(DailyOverlayWindow, TheHudAndTheCalendarUnderXvfbMatchTheirGoldens) {
    vt::test::ExpectWindowShotsMatchGoldens("'" VT_DAILY_SHOT_PROGRAM "' --content '" VT_CONTENT_DIR
                                            "' --hud {daily-hud} --calendar {daily-calendar}");
}

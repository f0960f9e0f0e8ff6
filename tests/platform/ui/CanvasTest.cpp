/*
 * Loads a small HUD scene into an engine harness and checks the layout and drawing that come out
 * of one frame. A CanvasScaler turns the screen size into a scale, RectTransform applies it to
 * anchored rectangles, and the frame's draw list shows what was drawn and in which order. The
 * scaler's arithmetic is also checked alone, without a scene, over several screen shapes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/DrawList.hpp"
#include "support/engine/EngineHarness.hpp"
#include "ui/layout/CanvasScaler.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/widgets/Text.hpp"

using vt::test::EngineHarness;

namespace {

// Clock hangs from the top right corner, 20 units in and 10 down. Panel stretches over the whole
// canvas, and its negative sizeDelta makes it 20 units smaller each way. With match 1 the scale is
// the screen height divided by 750.
constexpr const char* HudScene = R"({ "scene": "Daily", "objects": [
  { "id": "hud", "name": "Hud", "layer": "UI",
    "components": [ { "type": "Canvas", "fields": { "mode": "Overlay", "sortingOrder": 10 } },
                    { "type": "CanvasScaler", "fields": { "reference": [1334, 750], "match": 1 } } ] },
  { "id": "clock", "parent": "hud", "name": "Clock", "layer": "UI",
    "rect": { "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-20, -10], "sizeDelta": [200, 48] },
    "components": [ { "type": "Text", "fields": { "font": "fonts/ui", "size": 28, "text": "12:00" } } ] },
  { "id": "panel", "parent": "hud", "name": "Panel", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20] },
    "components": [ { "type": "Image", "fields": { "color": "#00000080" } } ] } ] })";

TEST(Canvas, TheScalerFollowsTheHeightOfTheReference) {
    struct Case {
        int width;
        int height;
        float scale;
        vt::engine::RectF clock;
    };
    // In the second row 1125 / 750 = 1.5, so the offsets 20 and 10 become 30 and 15 and the size
    // 200 x 48 becomes 300 x 72. y grows upwards: the lower edge is the height less the offset and
    // the clock's own height.
    const Case cases[] = {
        {1334, 750, 1, {1334 - 20 - 200, 750 - 10 - 48, 200, 48}},
        {2436, 1125, 1.5F, {2436 - 30 - 300, 1125 - 15 - 72, 300, 72}},
    };
    for (const Case& c : cases) {
        EngineHarness harness;
        // The size is set before the single Step, whose frame is the one LastFrame returns.
        harness.Engine().SetScreenSize(c.width, c.height);
        harness.AddScene("Daily", HudScene);
        ASSERT_NE(harness.Load("Daily"), nullptr);
        harness.Step();
        vt::engine::GameObject* clock = harness.Find("Daily/Hud/Clock");
        ASSERT_NE(clock, nullptr);
        vt::ui::RectTransform rect(*clock);
        EXPECT_FLOAT_EQ(rect.CanvasScale(), c.scale) << c.width;
        EXPECT_EQ(rect.ScreenRect(), c.clock) << c.width;
        // Size stays in reference units on both screens; only ScreenRect is in pixels.
        EXPECT_EQ(rect.Size(), (vt::engine::Vector2{200, 48}));
        // The text is drawn at its size in pixels: 28 units at 1.5 are 42 pixels.
        const auto* text = harness.LastFrame().Find("Daily/Hud/Clock");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->kind, vt::engine::DrawKind::Text);
        EXPECT_EQ(text->text, "12:00");
        ASSERT_NE(text->glyphs, nullptr);
        EXPECT_EQ(text->glyphs->glyphs.front().pixelSize, static_cast<int>(28 * c.scale));
    }
}

// Expand keeps the whole reference area on the screen: on phones as wide as
// the reference or wider it follows the height as match 1 does; on a 4:3
// tablet it follows the width, where match 1 would cut the sides off.
TEST(Canvas, TheExpandingScalerKeepsTheWholeReferenceOnEveryScreen) {
    struct Case {
        float width;
        float height;
        float byHeight;
        float expand;
    };
    // Expand takes the smaller of the two ratios. For 1024 x 768 they are 1024 / 1334 = 0.768 and
    // 768 / 750 = 1.024; the larger would make the reference 1366 pixels wide on a 1024 pixel
    // screen.
    const Case cases[] = {
        {1334, 750, 1, 1},
        {2436, 1125, 1.5F, 1.5F},
        {2400, 1080, 1.44F, 1.44F},
        {1024, 768, 1.024F, 1024.0F / 1334},
        {2048, 1536, 2.048F, 2048.0F / 1334},
    };
    // No reference or match is set here, so the expected numbers rest on the scaler's defaults
    // being 1334 x 750 and following the height.
    vt::ui::CanvasScaler scaler;
    for (const Case& c : cases) {
        scaler.SetMatchMode(vt::ui::ScreenMatchMode::MatchWidthOrHeight);
        EXPECT_NEAR(scaler.ScaleFor(c.width, c.height), c.byHeight, 1e-4) << c.width << "x" << c.height;
        scaler.SetMatchMode(vt::ui::ScreenMatchMode::Expand);
        const float scale = scaler.ScaleFor(c.width, c.height);
        EXPECT_NEAR(scale, c.expand, 1e-4) << c.width << "x" << c.height;
        // The small margin absorbs float rounding where the scaled reference fills the screen
        // exactly.
        EXPECT_LE(1334 * scale, c.width + 0.01F);
        EXPECT_LE(750 * scale, c.height + 0.01F);
    }
}

TEST(Canvas, DrawsWidgetsInHierarchyOrderWithTheirGroupAlpha) {
    EngineHarness harness;
    harness.AddScene("Daily", HudScene);
    ASSERT_NE(harness.Load("Daily"), nullptr);
    harness.Step();
    const auto& commands = harness.LastFrame().Commands();
    // Hud itself has nothing to draw, so the two children are the whole list, in the order the
    // scene lists them.
    ASSERT_EQ(commands.size(), 2U);
    EXPECT_EQ(commands[0].objectPath, "Daily/Hud/Clock");
    EXPECT_EQ(commands[1].objectPath, "Daily/Hud/Panel");
    // No screen size was set, so this relies on the harness starting at 1334 x 750: 1334 - 20 =
    // 1314 and 750 - 20 = 730, with 10 left on each side.
    EXPECT_EQ(commands[1].screenRect, (vt::engine::RectF{10, 10, 1314, 730}));
    EXPECT_NEAR(commands[1].color.a, 128.0F / 255.0F, 1e-3);
}

}  // namespace

/*
 * Checks what images, texts, toggles and a vertical layout put on the screen. PanelWorld loads one
 * scene with all of them and steps it twice, and the tests read positions from RectTransform or
 * look up an object's draw command in the last frame by its path. A change made through a
 * component shows in the frame drawn by the next Step, so tests step and look the command up
 * again. The last test builds its own scene, with hidden groups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/DrawList.hpp"
#include "support/engine/EngineHarness.hpp"
#include "ui/events/EventSystem.hpp"
#include "ui/layout/CanvasGroup.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"
#include "ui/widgets/Toggle.hpp"
#include "ui/widgets/ToggleGroup.hpp"

using vt::engine::DrawKind;
using vt::engine::RectF;
using vt::test::EngineHarness;

namespace {

// The expected numbers below come from these rectangles: a frame of 100 by 60 with borders of 10,
// a gauge 200 wide starting at x 200, and a list 300 wide with padding and spacing. Changing one
// of them means working the tests out again.
constexpr const char* Panel = R"({ "scene": "Menu", "objects": [
  { "id": "canvas", "name": "Canvas", "layer": "UI", "components": [ { "type": "Canvas" } ] },
  { "id": "frame", "parent": "canvas", "name": "Frame", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [0, 0], "sizeDelta": [100, 60] },
    "components": [ { "type": "Image", "fields": { "sprite": "sprites/ui/frame", "type": "Sliced",
                                                   "border": [10, 10, 10, 10], "nativeSize": [40, 40] } } ] },
  { "id": "gauge", "parent": "canvas", "name": "Gauge", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [200, 0], "sizeDelta": [200, 20] },
    "components": [ { "type": "Image", "fields": { "type": "Filled", "fillAmount": 0.25 } } ] },
  { "id": "list", "parent": "canvas", "name": "List", "layer": "UI",
    "rect": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [0, 0], "sizeDelta": [300, 500] },
    "components": [ { "type": "VerticalLayoutGroup", "fields": { "paddingTop": 10, "paddingLeft": 5, "paddingRight": 5,
                                                                 "spacing": 4, "childControlHeight": true } } ] },
  { "id": "first", "parent": "list", "name": "First", "layer": "UI",
    "components": [ { "type": "Text", "fields": { "size": 20, "text": "あいうえおかきくけこさしすせそ" } } ] },
  { "id": "second", "parent": "list", "name": "Second", "layer": "UI",
    "components": [ { "type": "Text", "fields": { "size": 20, "text": "<color=#FF0000>ok</color>" } } ] },
  { "id": "choices", "parent": "canvas", "name": "Choices", "layer": "UI",
    "rect": { "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [300, 100] },
    "components": [ { "type": "CanvasGroup" }, { "type": "ToggleGroup" } ] },
  { "id": "a", "parent": "choices", "name": "A", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0], "sizeDelta": [100, 0] },
    "components": [ { "type": "Image" }, { "type": "Toggle", "fields": { "isOn": true, "group": "#choices/ToggleGroup" } } ] },
  { "id": "b", "parent": "choices", "name": "B", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0], "anchoredPosition": [150, 0], "sizeDelta": [100, 0] },
    "components": [ { "type": "Image" }, { "type": "Toggle", "fields": { "group": "#choices/ToggleGroup", "graphic": "#check/Image" } } ] },
  { "id": "check", "parent": "b", "name": "Check", "layer": "UI",
    "components": [ { "type": "Image", "fields": { "raycastTarget": false } } ] } ] })";

struct PanelWorld {
    EngineHarness harness;
    PanelWorld() {
        harness.AddScene("Menu", Panel);
        EXPECT_NE(harness.Load("Menu"), nullptr);
        harness.Step(2);
    }
    // Gives null for an object that was not drawn. The command belongs to the last frame, so look
    // it up again after a Step instead of keeping the pointer.
    const vt::engine::DrawCommand* Drawn(const std::string& path) { return harness.LastFrame().Find(path); }
};

TEST(Image, SlicedKeepsItsBordersAndFilledShowsItsPart) {
    PanelWorld world;
    const auto* frame = world.Drawn("Menu/Canvas/Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->kind, DrawKind::Mesh);
    EXPECT_EQ(frame->assetKey, "sprites/ui/frame");
    ASSERT_NE(frame->mesh, nullptr);
    // Each quad has 4 vertices and 6 indices: 9 * 4 = 36 and 9 * 6 = 54.
    EXPECT_EQ(frame->mesh->vertices.size(), 36U);  // nine quads
    EXPECT_EQ(frame->mesh->indices.size(), 54U);
    // The middle quad spans the rectangle less the borders; its texture part the sprite's middle.
    const auto& middle = frame->mesh->vertices[16];
    EXPECT_EQ(middle.position, (vt::engine::Vector2{10, 10}));
    EXPECT_FLOAT_EQ(middle.uv.x, 0.25F);
    EXPECT_EQ(frame->mesh->vertices[18].position, (vt::engine::Vector2{90, 50}));

    const auto* gauge = world.Drawn("Menu/Canvas/Gauge");
    ASSERT_NE(gauge, nullptr);
    ASSERT_NE(gauge->mesh, nullptr);
    // A quarter of the width of 200, counted from the left edge at 200: 200 + 50 = 250.
    EXPECT_FLOAT_EQ(gauge->mesh->vertices[2].position.x, 250);
    auto* image = world.harness.Find("Menu/Canvas/Gauge")->Get<vt::ui::Image>();
    image->SetFillAmount(1);
    world.harness.Step();
    // A full gauge has nothing to cut off, so it is drawn as a plain sprite without a mesh of its
    // own.
    EXPECT_EQ(world.Drawn("Menu/Canvas/Gauge")->kind, DrawKind::Sprite);
}

TEST(VerticalLayoutGroup, StacksChildrenFromTheTopWithTheirTextHeights) {
    PanelWorld world;
    // Rectangles give the lower left corner with y upwards, so the stack is counted down from the
    // canvas height of 750. First starts at 750 - 10 - 40 = 700 and Second, after the spacing of
    // 4, at 700 - 4 - 20 = 676. The width is 300 less the padding of 5 on each side, and 290 holds
    // 14 wide characters, so the fifteenth wraps.
    const RectF first = vt::ui::RectTransform(*world.harness.Find("Menu/Canvas/List/First")).ScreenRect();
    const RectF second = vt::ui::RectTransform(*world.harness.Find("Menu/Canvas/List/Second")).ScreenRect();
    // 15 wide characters in 290 units wrap to two lines of 20.
    EXPECT_EQ(first, (RectF{5, 750 - 10 - 40, 290, 40}));
    EXPECT_EQ(second, (RectF{5, 750 - 10 - 40 - 4 - 20, 290, 20}));
    const auto* text = world.Drawn("Menu/Canvas/List/Second");
    ASSERT_NE(text, nullptr);
    // The colour tag is gone from the drawn text and lives on as the colour of its glyphs.
    EXPECT_EQ(text->text, "ok");
    EXPECT_EQ(text->glyphs->glyphs[0].color, (vt::engine::Color{1, 0, 0, 1}));
}

TEST(Text, ACharacterOffsetMovesOneGlyphWithoutANewLayout) {
    PanelWorld world;
    auto* text = world.harness.Find("Menu/Canvas/List/First")->Get<vt::ui::Text>();
    // Keeps hold of the glyphs themselves and not of the command, because they are compared after
    // the next frame has replaced it.
    const auto before = world.Drawn("Menu/Canvas/List/First")->glyphs;
    text->SetCharacterOffset(1, {0, 8});
    world.harness.Step();
    const auto after = world.Drawn("Menu/Canvas/List/First")->glyphs;
    // The offset goes by character index: the glyph at 1 rises by 8 and its neighbour at 2 stays
    // where it was.
    EXPECT_FLOAT_EQ(after->glyphs[1].pen.y, before->glyphs[1].pen.y + 8);
    EXPECT_FLOAT_EQ(after->glyphs[2].pen.y, before->glyphs[2].pen.y);
    // Nothing changed since: the same glyphs go to the next frame.
    world.harness.Step();
    // Compares the pointers and not the contents, so equality means that the glyphs were reused
    // and not built again.
    EXPECT_EQ(world.Drawn("Menu/Canvas/List/First")->glyphs, after);
}

TEST(Text, AutoSizeShrinksToFitItsRectangle) {
    PanelWorld world;
    auto* text = world.harness.Find("Menu/Canvas/List/Second")->Get<vt::ui::Text>();
    text->SetText("あいうえおかきくけこ");  // 10 wide characters in 290 units, one line of 20 high
    text->SetAutoSize(true);
    // The rectangle is still 290 by 20 from the layout of the old text. Ten wide characters would
    // fit the width up to size 29, so the height of 20 is what sets the size.
    text->SetSizeRange(10, 40);
    world.harness.Step();
    EXPECT_EQ(text->ShownSize(), 20);
}

TEST(Toggle, AGroupKeepsOneOnAndAGroupCanSwitchInteractionOff) {
    PanelWorld world;
    auto* a = world.harness.Find("Menu/Canvas/Choices/A")->Get<vt::ui::Toggle>();
    auto* b = world.harness.Find("Menu/Canvas/Choices/B")->Get<vt::ui::Toggle>();
    auto* check = world.harness.Find("Menu/Canvas/Choices/B/Check")->Get<vt::ui::Image>();
    EXPECT_TRUE(a->IsOn());
    // The check mark is B's graphic: it is switched off while B is off and on again once B is
    // chosen.
    EXPECT_FALSE(check->Enabled());
    // Tap returns true when the tap reaches the object, whether or not the toggle changes because
    // of it.
    EXPECT_TRUE(world.harness.Tap("Menu/Canvas/Choices/A"));
    EXPECT_TRUE(a->IsOn());  // the one chosen stays chosen
    EXPECT_TRUE(world.harness.Tap("Menu/Canvas/Choices/B"));
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    EXPECT_TRUE(check->Enabled());

    // Set on the parent, this holds for the toggles below it. The tap still lands on A and returns
    // true, but A stays off.
    world.harness.Find("Menu/Canvas/Choices")->Get<vt::ui::CanvasGroup>()->SetInteractable(false);
    world.harness.Step();
    EXPECT_TRUE(world.harness.Tap("Menu/Canvas/Choices/A"));
    EXPECT_FALSE(a->IsOn());
    // Not interactable: drawn with the disabled tint.
    const auto* drawn = world.Drawn("Menu/Canvas/Choices/A");
    EXPECT_LT(drawn->color.a, 1);
}

}  // namespace

// Text under a group with alpha 0 costs no layout until the group can be seen. Inner sits in the
// same hidden group but ignores its parents, so its text is laid out from the start, which shows
// that the test follows the effective visibility and not merely the nearest hidden ancestor.
TEST(Text, AHiddenGroupsTextIsLaidOutOnlyOnceItCanBeSeen) {
    EngineHarness harness;
    harness.AddScene("Notes", R"({ "scene": "Notes", "objects": [
      { "id": "canvas", "name": "Canvas", "layer": "UI", "components": [ { "type": "Canvas" } ] },
      { "id": "screen", "parent": "canvas", "name": "Screen", "layer": "UI",
        "components": [ { "type": "CanvasGroup", "fields": { "alpha": 0 } } ] },
      { "id": "inner", "parent": "screen", "name": "Inner", "layer": "UI",
        "components": [ { "type": "CanvasGroup", "fields": { "ignoreParentGroups": true } } ] },
      { "id": "shown", "parent": "inner", "name": "Shown", "layer": "UI",
        "rect": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [300, 40] },
        "components": [ { "type": "Text", "fields": { "size": 20, "text": "own group" } } ] },
      { "id": "long", "parent": "screen", "name": "Long", "layer": "UI",
        "rect": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [300, 40] },
        "components": [ { "type": "Text", "fields": { "size": 20, "text": "notices" } } ] } ] })");
    ASSERT_NE(harness.Load("Notes"), nullptr);
    harness.Step(2);
    auto* screen = harness.Find("Notes/Canvas/Screen")->Get<vt::ui::CanvasGroup>();
    auto* hidden = harness.Find("Notes/Canvas/Screen/Long")->Get<vt::ui::Text>();
    auto* own = harness.Find("Notes/Canvas/Screen/Inner/Shown")->Get<vt::ui::Text>();
    EXPECT_TRUE(hidden->Layout().glyphs.empty()) << "nothing of an invisible group is laid out";
    EXPECT_EQ(own->Layout().text, "own group") << "a group that ignores its parents shows";
    // No glyphs also means no draw command in the frame.
    EXPECT_EQ(harness.LastFrame().Find("Notes/Canvas/Screen/Long"), nullptr);
    // Shown (a fade's first step), it is laid out and drawn in that frame.
    screen->SetAlpha(0.1F);
    harness.Step();
    // One Step is enough for both the layout and the drawing, so a fade does not begin with a
    // frame in which the text is missing.
    EXPECT_EQ(hidden->Layout().text, "notices");
    const vt::engine::DrawCommand* drawn = harness.LastFrame().Find("Notes/Canvas/Screen/Long");
    ASSERT_NE(drawn, nullptr);
    ASSERT_TRUE(drawn->glyphs);
    // One glyph for each letter of "notices".
    EXPECT_EQ(drawn->glyphs->glyphs.size(), 7U);
}

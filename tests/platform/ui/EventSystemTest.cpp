/*
 * Sends pointer input through the UI's EventSystem and checks which objects a ray hits and which
 * handlers react. ScreenWorld loads one scene, subscribes to its three buttons and gathers their
 * names in clicks, so most tests compare that list after a series of presses. Input arrives in
 * three ways: directly as PointerDown, PointerMove and PointerUp, through the harness's taps, or
 * posted for the next frame. The tests at the end cover a button that destroys itself and the
 * stream of dispatched events.
 */
#include "ui/events/EventSystem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "rx/Subscription.hpp"
#include "support/engine/EngineHarness.hpp"
#include "ui/layout/CanvasGroup.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Slider.hpp"

using vt::engine::GameObject;
using vt::engine::Vector2;
using vt::test::EngineHarness;

namespace {

// A HUD canvas with two buttons side by side and a slider, under a popup
// canvas whose blocker covers the left fifth of the screen.
constexpr const char* Screen = R"({ "scene": "Daily", "objects": [
  { "id": "hud", "name": "Hud", "layer": "UI", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 0 } } ] },
  { "id": "save", "parent": "hud", "name": "Save", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 100], "sizeDelta": [200, 100] },
    "components": [ { "type": "Image" }, { "type": "Button" } ] },
  { "id": "label", "parent": "save", "name": "Label", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    "components": [ { "type": "Text", "fields": { "text": "Save" } } ] },
  { "id": "load", "parent": "hud", "name": "Load", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [400, 100], "sizeDelta": [200, 100] },
    "components": [ { "type": "Image" }, { "type": "Button" } ] },
  { "id": "volume", "parent": "hud", "name": "Volume", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [800, 100], "sizeDelta": [400, 40] },
    "components": [ { "type": "Image" }, { "type": "Slider", "fields": { "minValue": 0, "maxValue": 1, "value": 0.5 } } ] },
  { "id": "story", "parent": "hud", "name": "Story", "layer": "ScenarioUI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [800, 400], "sizeDelta": [200, 100] },
    "components": [ { "type": "Image" }, { "type": "Button" } ] },
  { "id": "popup", "name": "Popup", "layer": "UI", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 10 } } ] },
  { "id": "blocker", "parent": "popup", "name": "Blocker", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0.2, 1], "sizeDelta": [0, 0] },
    "components": [ { "type": "CanvasGroup" }, { "type": "Image", "fields": { "color": "#00000080" } } ] } ] })";

// The click handlers capture this, so a ScreenWorld must stay where it was built. Members are
// destroyed in reverse order, which ends the subscriptions while clicks and the harness still
// exist.
struct ScreenWorld {
    EngineHarness harness;
    std::vector<std::string> clicks;
    std::vector<vt::rx::Subscription> subscriptions;

    ScreenWorld() {
        harness.AddScene("Daily", Screen);
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_NE(harness.Load("Daily"), nullptr);
        harness.Step();
        for (const char* name : {"Save", "Load", "Story"}) {
            auto* button = harness.Find(std::string("Daily/Hud/") + name)->Get<vt::ui::Button>();
            // name is captured as a pointer, which stays valid because it points to a string
            // literal.
            subscriptions.push_back(
                button->OnClickObservable().Subscribe([this, name](vt::rx::Unit) { clicks.emplace_back(name); }));
        }
    }
    vt::ui::EventSystem& Events() { return harness.Ui().Events(); }
    // The order of RaycastAll is kept, so comparing the paths also checks what lies in front.
    std::vector<std::string> HitPaths(Vector2 point) {
        std::vector<std::string> paths;
        for (const auto& hit : Events().RaycastAll(point)) {
            paths.push_back(hit.Object()->Path());
        }
        return paths;
    }
    // With blocking off, rays pass through the blocker although the object stays in the scene.
    void SetBlocking(bool blocks) {
        harness.Find("Daily/Popup/Blocker")->Get<vt::ui::CanvasGroup>()->SetBlocksRaycasts(blocks);
    }
};

TEST(EventSystem, RaycastsFrontToBackAndHonoursGroupsAndLayers) {
    ScreenWorld world;
    // The blocker reaches a fifth of the way across, about 267 of 1334 pixels, so x = 150 is under
    // it. Its canvas has sorting order 10 against the HUD's 0 and comes first; Label precedes Save
    // because a child lies over its parent.
    EXPECT_EQ(world.HitPaths({150, 150}),
              (std::vector<std::string>{"Daily/Popup/Blocker", "Daily/Hud/Save/Label", "Daily/Hud/Save"}));
    world.SetBlocking(false);
    EXPECT_EQ(world.HitPaths({150, 150}), (std::vector<std::string>{"Daily/Hud/Save/Label", "Daily/Hud/Save"}));
    EXPECT_EQ(world.HitPaths({850, 450}), (std::vector<std::string>{"Daily/Hud/Story"}));
    // Story is on the ScenarioUI layer, so a mask of UI alone drops it, while Load at {450, 150}
    // is still hit.
    world.Events().SetRaycastLayers(vt::engine::MaskOf(vt::engine::Layer::UI));
    EXPECT_TRUE(world.HitPaths({850, 450}).empty());
    const auto hits = world.Events().RaycastAll({450, 150});
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_EQ(hits[0].layer, vt::engine::Layer::UI);
    EXPECT_EQ(hits[0].order, 0);
}

TEST(EventSystem, ABlockerInFrontTakesTheTapAndTapFailsForWhatIsBehind) {
    ScreenWorld world;
    // Save spans x from 100 to 300, so its centre at 200 is covered by the blocker. Load starts at
    // 400 and is clear of it.
    EXPECT_FALSE(world.harness.Tap("Daily/Hud/Save"));
    world.harness.TapAt({150, 150});
    EXPECT_TRUE(world.clicks.empty());
    EXPECT_TRUE(world.harness.Tap("Daily/Hud/Load"));
    world.SetBlocking(false);
    EXPECT_TRUE(world.harness.Tap("Daily/Hud/Save"));  // through its label, to the button
    EXPECT_EQ(world.clicks, (std::vector<std::string>{"Load", "Save"}));
}

TEST(EventSystem, AClickNeedsPressAndReleaseOnOneObject) {
    struct Case {
        const char* what;
        Vector2 press;
        Vector2 release;
        std::vector<std::string> clicks;
    };
    // Load covers 400 to 600 by 100 to 200. In the first row the pointer moves about 14 pixels,
    // more than the drag threshold, yet the button still clicks because the release is on the same
    // object.
    const Case cases[] = {
        {"press and release on Load", {450, 150}, {460, 160}, {"Load"}},
        {"pressed on Load, released on Story", {450, 150}, {850, 450}, {}},
        {"pressed on empty screen, released on Load", {1300, 700}, {450, 150}, {}},
        {"released beside the button", {450, 150}, {1300, 700}, {}},
    };
    for (const Case& c : cases) {
        // A new world for each row keeps clicks from one case out of the next.
        ScreenWorld world;
        world.Events().PointerDown(0, c.press);
        world.Events().PointerMove(0, c.release);
        world.Events().PointerUp(0, c.release);
        EXPECT_EQ(world.clicks, c.clicks) << c.what;
    }
}

TEST(EventSystem, ADragBeginsAfterTenPixelsAndAnotherFingerCountsOnlyWithMultiTouch) {
    ScreenWorld world;
    auto* slider = world.harness.Find("Daily/Hud/Volume")->Get<vt::ui::Slider>();
    // The slider runs from x = 800 to 1200, so the press alone sets (900 - 800) / 400 = 0.25.
    world.Events().PointerDown(0, {900, 120});  // a quarter along
    EXPECT_FLOAT_EQ(slider->Value(), 0.25F);
    // At 909 the value would be 0.2725, so an unchanged 0.25 proves that the move of 9 pixels was
    // held back.
    world.Events().PointerMove(0, {909, 120});  // under the threshold: no drag yet
    EXPECT_FLOAT_EQ(slider->Value(), 0.25F);
    // 100 pixels from the press is well past the threshold, and the value follows the pointer:
    // (1000 - 800) / 400 = 0.5.
    world.Events().PointerMove(0, {1000, 120});
    EXPECT_FLOAT_EQ(slider->Value(), 0.5F);
    world.Events().PointerUp(0, {1000, 120});

    // A second finger is a tap of its own with multi-touch on, nothing with it off.
    world.Events().PointerDown(0, {1300, 700});
    // Pointer 0 stays down on empty screen throughout. Pointer 1 therefore clicks as a second
    // finger, and pointer 2 makes the same tap after the switch and adds nothing, which leaves one
    // "Load".
    world.Events().PointerDown(1, {450, 150});
    world.Events().PointerUp(1, {450, 150});
    world.Events().SetMultiTouchEnabled(false);
    world.Events().PointerDown(2, {450, 150});
    world.Events().PointerUp(2, {450, 150});
    world.Events().PointerUp(0, {1300, 700});
    EXPECT_EQ(world.clicks, (std::vector<std::string>{"Load"}));
}

TEST(EventSystem, WithMultiTouchOffTheTapTestersFingersAndARealFingerDoNotHoldEachOtherOut) {
    ScreenWorld world;
    world.Events().SetMultiTouchEnabled(false);
    // Holds the id of each published press and whether it was primary. Pointer 1's refused press
    // must not appear, so four entries are expected from five calls to PointerDown.
    std::vector<std::pair<int, bool>> presses;
    auto told = world.Events().PressObservable().Subscribe(
        [&](const vt::ui::PointerPress& press) { presses.emplace_back(press.pointerId, press.primary); });
    // The testers' fingers are numbered from this id, which is how the event system tells them
    // from a real finger such as 0 or 1.
    const int finger = vt::ui::FirstSyntheticPointerId;
    // A tester's finger held on the empty screen: the player's tap still counts.
    world.Events().PointerDown(finger, {1300, 700});
    world.Events().PointerDown(0, {450, 150});
    world.Events().PointerUp(0, {450, 150});
    // The player's finger held: the tester's fingers still tap, each its own.
    world.Events().PointerDown(0, {1300, 700});
    // Both finger and pointer 0 are down at this point. The tap still counts, but as a later
    // synthetic finger it is not primary.
    world.Events().PointerDown(finger + 1, {450, 150});
    world.Events().PointerUp(finger + 1, {450, 150});
    // A second real finger is still nothing.
    world.Events().PointerDown(1, {450, 150});
    world.Events().PointerUp(1, {450, 150});
    world.Events().PointerUp(0, {1300, 700});
    world.Events().PointerUp(finger, {1300, 700});
    EXPECT_EQ(world.clicks, (std::vector<std::string>{"Load", "Load"}));
    // The player's first finger is the primary one although a tester's finger is down.
    EXPECT_EQ(presses, (std::vector<std::pair<int, bool>>{{finger, true}, {0, true}, {0, true}, {finger + 1, false}}));
}

TEST(EventSystem, PostedInputIsHandledInTheNextFrame) {
    ScreenWorld world;
    // Posting only queues the input, hence the empty list before Step. A single Step then handles
    // both the press and the release, in that order, and yields one click.
    world.Events().PostPointer(vt::ui::PointerPhase::Down, 0, {450, 150});
    world.Events().PostPointer(vt::ui::PointerPhase::Up, 0, {450, 150});
    EXPECT_TRUE(world.clicks.empty());
    world.harness.Step();
    EXPECT_EQ(world.clicks, (std::vector<std::string>{"Load"}));
}

TEST(EventSystem, AButtonDestroyedByItsOwnClickIsSafe) {
    ScreenWorld world;
    GameObject* load = world.harness.Find("Daily/Hud/Load");
    auto* button = load->Get<vt::ui::Button>();
    // The object is destroyed while its own click is still being dispatched. The raw pointer is
    // not used after the Step below; the object is looked up again by its path.
    auto subscription = button->OnClickObservable().Subscribe([load](vt::rx::Unit) { load->Destroy(); });
    EXPECT_TRUE(world.harness.Tap("Daily/Hud/Load"));
    world.harness.Step();
    EXPECT_EQ(world.harness.Find("Daily/Hud/Load"), nullptr);
    EXPECT_TRUE(world.HitPaths({450, 150}).empty());
}

TEST(EventSystem, PublishesEachEventAHandlerTookWithTheHandlersObject) {
    ScreenWorld world;
    using Kind = vt::ui::PointerDispatched::Kind;
    std::vector<std::pair<Kind, std::string>> seen;
    auto subscription = world.Events().DispatchObservable().Subscribe([&](const vt::ui::PointerDispatched& d) {
        // The handler's object is reached through Get, which is checked for null before its name
        // is read.
        seen.emplace_back(d.kind, d.handler.Get() != nullptr ? d.handler.Get()->Name() : "");
        EXPECT_EQ(d.pointerId, 7);
    });
    // Id 7 is used throughout so that the handler can check that the pointer's own id is passed
    // on.
    world.Events().PointerDown(7, {450, 150});
    world.Events().PointerUp(7, {450, 150});
    world.Events().PointerDown(7, {900, 120});
    world.Events().PointerMove(7, {1000, 120});
    world.Events().PointerUp(7, {1000, 120});
    // Up comes before Click for a button. The move of 100 pixels on Volume passes the drag
    // threshold and gives one Drag, and its release gives Up without a Click.
    const std::vector<std::pair<Kind, std::string>> expected = {
        {Kind::Down, "Load"},      {Kind::Up, "Load"},   {Kind::Click, "Load"},    {Kind::Down, "Volume"},
        {Kind::Drag, "Volume"}, {Kind::Up, "Volume"}};  // a slider takes drags but no drag start or end
    EXPECT_EQ(seen, expected);
}

}  // namespace

/*
 * Checks a view that fades in and out through the states NotVisible, Showing, Visible and Hiding.
 * MenuWorld loads a hidden menu in front of a full-size button and records each state change. The
 * tests start a show or hide by a direct call, as a task or by a named message, then advance time
 * and look at the state and the group's alpha. Several break off a fade midway, where the view
 * must turn round instead of starting afresh.
 */
#include "ui/views/UiView.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "support/engine/EngineHarness.hpp"
#include "tasks/Task.hpp"
#include "ui/layout/CanvasGroup.hpp"
#include "ui/views/UiMessages.hpp"

using vt::test::EngineHarness;
using vt::ui::UiViewState;

namespace {

// A menu fading over 0.5 s; a second view the messages switch; a button under
// the menu to see taps pass through a hidden view.
constexpr const char* MenuScene = R"({ "scene": "Daily", "objects": [
  { "id": "hud", "name": "Hud", "layer": "UI",
    "components": [ { "type": "Canvas" },
                    { "type": "UiMessages", "fields": { "messages": {
                        "OpenMenu": ["#menu/UiView:Show"], "CloseMenu": ["#menu/UiView:Hide"] } } } ] },
  { "id": "under", "parent": "hud", "name": "Under", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    "components": [ { "type": "Image" }, { "type": "Button" } ] },
  { "id": "menu", "parent": "hud", "name": "Menu", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    "components": [ { "type": "Image" },
                    { "type": "UiView", "fields": { "visible": false,
                        "show": { "kind": "Fade", "seconds": 0.5, "ease": "Linear" },
                        "hide": { "kind": "Fade", "seconds": 0.5, "ease": "Linear" } } } ] } ] })";

// The callback captures this to fill states, so a MenuWorld must not be copied or moved.
struct MenuWorld {
    EngineHarness harness;
    vt::ui::UiView* view = nullptr;
    vt::ui::CanvasGroup* group = nullptr;
    std::vector<UiViewState> states;
    vt::rx::Subscription subscription;

    MenuWorld() {
        harness.AddScene("Daily", MenuScene);
        EXPECT_NE(harness.Load("Daily"), nullptr);
        harness.Step();
        view = harness.Find("Daily/Hud/Menu")->Get<vt::ui::UiView>();
        // The scene lists no CanvasGroup on Menu, so the view itself has to have provided one by
        // the end of the first Step.
        group = harness.Find("Daily/Hud/Menu")->Get<vt::ui::CanvasGroup>();
        // Subscribed after that Step with the view at rest, so states begins with the first change
        // a test causes and not with the initial NotVisible.
        subscription = view->StateObservable().Subscribe([this](UiViewState state) { states.push_back(state); });
    }
};

TEST(UiView, ShowsAndHidesThroughItsStates) {
    MenuWorld world;
    EXPECT_EQ(world.view->State(), UiViewState::NotVisible);
    EXPECT_EQ(world.harness.LastFrame().Find("Daily/Hud/Menu"), nullptr);  // hidden: not drawn
    EXPECT_TRUE(world.harness.Tap("Daily/Hud/Under"));                     // and taps go through

    world.view->Show();
    EXPECT_EQ(world.view->State(), UiViewState::Showing);
    // 250 ms of a linear fade of 0.5 s is half way, hence an alpha of about 0.5. The further 300
    // ms go past the end.
    world.harness.Advance(250);
    EXPECT_NEAR(world.group->Alpha(), 0.5F, 0.05F);
    world.harness.Advance(300);
    EXPECT_EQ(world.view->State(), UiViewState::Visible);
    EXPECT_FLOAT_EQ(world.group->Alpha(), 1);
    EXPECT_FALSE(world.harness.Tap("Daily/Hud/Under"));  // the menu is in front now

    world.view->Hide();
    world.harness.Advance(600);
    EXPECT_EQ(world.view->State(), UiViewState::NotVisible);
    // Comparing the whole list also shows that no state is reported twice or skipped.
    EXPECT_EQ(world.states, (std::vector<UiViewState>{UiViewState::Showing, UiViewState::Visible,
                                                      UiViewState::Hiding, UiViewState::NotVisible}));
}

TEST(UiView, AnInterruptedShowTurnsBackFromWhereItStands) {
    MenuWorld world;
    world.view->Show();
    world.harness.Advance(200);
    // About 0.4 after 200 ms of a 500 ms fade. The exact value depends on the frames, so it is
    // kept and used for the comparison below.
    const float reached = world.group->Alpha();
    EXPECT_GT(reached, 0.2F);
    world.view->Hide();
    EXPECT_EQ(world.view->State(), UiViewState::Hiding);
    world.harness.Step(1);
    // One frame into the hide the alpha is a little lower. A jump to 1 would fail the first check
    // and a jump to 0 the second.
    EXPECT_LT(world.group->Alpha(), reached);
    EXPECT_GT(world.group->Alpha(), 0);
    // Back to hidden in the time the show had run, not the whole half second.
    world.harness.Advance(220);
    EXPECT_EQ(world.view->State(), UiViewState::NotVisible);
    // And a hide interrupted by a show ends visible.
    world.view->Show();
    world.harness.Advance(100);
    world.view->Hide();
    world.harness.Advance(50);
    world.view->Show();
    world.harness.Advance(600);
    EXPECT_EQ(world.view->State(), UiViewState::Visible);
}

TEST(UiView, ShowAsyncCompletesWhenVisibleAndFailsWhenInterrupted) {
    MenuWorld world;
    // The call starts the show, and the task then ends as time is advanced.
    vt::tasks::Task<> shown = world.view->ShowAsync();
    world.harness.Advance(600);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.IsFaulted());
    vt::tasks::Task<> hidden = world.view->HideAsync();
    world.harness.Advance(100);
    // Showing again while the hide is at 100 of its 500 ms breaks it off. The hide's task then
    // ends as cancelled, so whoever awaits it is not left waiting, while IsCompleted is true in
    // this case too.
    world.view->Show();
    world.harness.Advance(600);
    ASSERT_TRUE(hidden.IsCompleted());
    EXPECT_TRUE(hidden.IsCanceled());
}

TEST(UiView, MessagesListedInTheSceneShowAndHideIt) {
    MenuWorld world;
    // The scene's UiMessages component maps a message name to targets written as object, component
    // and method. Send returns true for a listed name and false for an unknown one.
    EXPECT_TRUE(world.harness.Ui().Send("OpenMenu"));
    world.harness.Advance(600);
    EXPECT_EQ(world.view->State(), UiViewState::Visible);
    EXPECT_TRUE(world.harness.Ui().Send("CloseMenu"));
    // Read without advancing time: Send has called Hide before it returns.
    EXPECT_EQ(world.view->State(), UiViewState::Hiding);
    EXPECT_FALSE(world.harness.Ui().Send("NoSuchMessage"));
}

}  // namespace

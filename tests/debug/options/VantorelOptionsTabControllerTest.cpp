/*
 * Exercises the options page inside a real console over a real play world, watching which options
 * it lists and when it pauses the game. PageWorld registers the page as tab 0 with a second tab
 * beside it and records the pause and resume signals in order. Showing or selecting the page sends
 * a pause, and leaving it by any route tried here sends a resume. Tests therefore call Show()
 * first and then read either the recorded signals or the running state of the world.
 */
#include "debug/options/VantorelOptionsTabController.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/DebugConsole.hpp"
#include "debug/options/VantorelOptions.hpp"
#include "domain/PauseSignals.hpp"
#include "rx/Subscription.hpp"
#include "support/playthrough/PlayWorld.hpp"

using vt::console::DebugConsole;
using vt::debug::VantorelOptions;
using vt::debug::VantorelOptionsTabController;
using vt::testing::PlayWorld;

namespace {

// A tab that does nothing but carry a title, so signals seen after switching to it come from the
// options page going away.
class OtherTab final : public vt::console::IConsoleTab {
public:
    std::string Title() const override { return "Other"; }
};

// The console with the options page first and another tab, over a daily world;
// every pause and resume signal is recorded in order.
struct PageWorld {
    PlayWorld world;
    std::shared_ptr<DebugConsole> console;
    std::shared_ptr<VantorelOptions> options;
    std::vector<std::string> signals;
    // Their handlers write into signals, so they are declared after it and are destroyed before
    // it.
    std::vector<vt::rx::Subscription> subscriptions;

    // With withOptions false the page is built with a null options pointer, which is the state the
    // empty-page test needs. unloadOnClose decides whether closing the console also discards its
    // panel.
    explicit PageWorld(bool withOptions = true, bool unloadOnClose = false) {
        console = std::make_shared<DebugConsole>(vt::console::ConsoleSettings{true, unloadOnClose});
        if (withOptions) {
            options = std::make_shared<VantorelOptions>(world.event, world.hp, world.relationship, world.saveData,
                                                        world.time, world.weather, world.signalBus,
                                                        vt::engine::ComponentHandle<vt::debug::DefaultDebugTapper>{},
                                                        console);
        }
        // The console calls this again whenever it builds a new panel, so the page is new each
        // time while the options object behind it stays the same. The captured this means a
        // PageWorld must stay where it was constructed.
        console->AddTab([this] { return std::make_unique<VantorelOptionsTabController>(options); });
        console->AddTab([] { return std::make_unique<OtherTab>(); });
        subscriptions.push_back(world.signalBus->Subscribe<vt::PauseSignal>(
            [this](const vt::PauseSignal&) { signals.emplace_back("Pause"); }));
        subscriptions.push_back(world.signalBus->Subscribe<vt::ResumeSignal>(
            [this](const vt::ResumeSignal&) { signals.emplace_back("Resume"); }));
    }
    // Looks the page up on each call instead of keeping a reference, because a rebuilt panel has a
    // new page. It throws if the console has no tabs yet or if tab 0 is another type.
    VantorelOptionsTabController& Page() {
        return dynamic_cast<VantorelOptionsTabController&>(*console->Tabs().at(0));
    }
};

TEST(VantorelOptionsTabController, ListsEachCategoryOnceInTheOrderOfItsFirstOption) {
    PageWorld page;
    page.console->Show();
    std::vector<std::string> names;
    for (const auto& group : page.Page().Groups()) {
        names.push_back(group.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Pause", "RandomTouch", "Hp", "Time", "Weather", "Interest", "Event"}));
    EXPECT_FALSE(page.Page().NoOptionsNoticeVisible());
    EXPECT_FALSE(page.Page().PinPromptVisible());

    // The indices follow the names checked above: 3 is Time, 5 is Interest and 6 is Event.
    const auto& time = page.Page().Groups()[3].options;
    ASSERT_EQ(time.size(), 3U);
    EXPECT_EQ(time[0].displayName, "DateIncrement");
    EXPECT_EQ(time[2].displayName, "Minute");
    const auto& events = page.Page().Groups()[6].options;
    ASSERT_EQ(events.size(), 124U);
    // The page shows the display name in key spelling, not the option's internal name, which for
    // this event is GOpeningS01.
    EXPECT_EQ(events.front().displayName, "G_OPENING_S01");
    EXPECT_EQ(events.back().displayName, "J_GOKA");
    EXPECT_EQ(page.Page().Groups()[5].options[6].displayName, "Jurojin");
}

TEST(VantorelOptionsTabController, ThePagePausesTheWorldWhileItIsShown) {
    PageWorld page;
    page.console->Show();
    EXPECT_FALSE(page.world.IsPlayRunning());
    page.console->Hide();
    EXPECT_TRUE(page.world.IsPlayRunning());

    // Another tab resumes; coming back pauses again.
    page.console->Show();
    page.console->SelectTab(1);
    EXPECT_TRUE(page.world.IsPlayRunning());
    page.console->SelectTab(0);
    EXPECT_FALSE(page.world.IsPlayRunning());
    // Destroying the console while the page is showing must resume as well, or the world would
    // stay paused with no page left to release it.
    page.console->Destroy();
    EXPECT_TRUE(page.world.IsPlayRunning());
    // Three pairs: show and hide, show and switch to the other tab, switch back and destroy.
    // Strict alternation shows that no step signals twice.
    EXPECT_EQ(page.signals, (std::vector<std::string>{"Pause", "Resume", "Pause", "Resume", "Pause", "Resume"}));
}

// The page pauses only at the moment it appears, so a manual Resume holds while it is still open.
// Pressing Pause again does not outlast the page, because closing resumes regardless.
TEST(VantorelOptionsTabController, ResumeOnThePageRunsTheClockAndPauseLastsUntilThePageGoes) {
    PageWorld page;
    page.console->Show();
    page.Page().FindOption("Resume")->Press();
    EXPECT_TRUE(page.world.IsPlayRunning());
    page.Page().FindOption("Pause")->Press();
    EXPECT_FALSE(page.world.IsPlayRunning());
    page.console->Close();
    EXPECT_TRUE(page.world.IsPlayRunning());
}

TEST(VantorelOptionsTabController, StartTouchResumesThenClosingThePanelResumesAgain) {
    for (const bool unloadOnClose : {false, true}) {
        PageWorld page(true, unloadOnClose);
        page.console->Show();
        page.Page().FindOption("StartTouch")->Press();
        // The Pause comes from showing the page, the first Resume from the option, and the second
        // from the page going away as the option closes the console. The result is the same
        // whether or not the panel is discarded.
        EXPECT_EQ(page.signals, (std::vector<std::string>{"Pause", "Resume", "Resume"}));
        EXPECT_FALSE(page.console->IsVisible());
    }
}

TEST(VantorelOptionsTabController, IsBuiltOnceAndAgainOnlyWithANewPanel) {
    // Discarding on close is switched on so that both paths are covered: Hide keeps the panel,
    // Close drops it. A page that added its groups again on each showing would list 14 here
    // instead of 7.
    PageWorld page(true, true);
    page.console->Show();
    page.console->Hide();
    page.console->Show();
    EXPECT_EQ(page.Page().Groups().size(), 7U);
    page.console->Close();
    page.console->Show();
    EXPECT_EQ(page.Page().Groups().size(), 7U);
}

// Without options the page must not pause either, since it would have nothing to offer that could
// resume the game.
TEST(VantorelOptionsTabController, WithoutOptionsListsNothingAndFiresNothing) {
    PageWorld page(false);
    page.console->Show();
    page.console->Hide();
    EXPECT_TRUE(page.signals.empty());
    EXPECT_TRUE(page.Page().Groups().empty());
    EXPECT_TRUE(page.Page().NoOptionsNoticeVisible());
}

TEST(VantorelOptionsTabController, ThePinToggleSwitchesTheSelectionMode) {
    PageWorld page;
    page.console->Show();
    page.Page().SetPinToggle(true);
    EXPECT_TRUE(page.Page().SelectionMode());
    page.Page().SetPinToggle(false);
    EXPECT_FALSE(page.Page().SelectionMode());
}

}  // namespace

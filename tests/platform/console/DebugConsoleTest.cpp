/*
 * Exercises a DebugConsole through its public calls and reads the effects from a journal that both
 * tabs write to. The world registers two tab factories, Options and Bug, and Take empties the
 * journal, so an expected list covers just the steps since the previous Take. The order of the
 * entries is part of what is checked, not only their presence.
 */
#include "console/DebugConsole.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using vt::console::ConsoleKey;
using vt::console::ConsoleSettings;
using vt::console::DebugConsole;

namespace {

// A tab that writes what it hears into a shared journal.
class JournalTab final : public vt::console::IConsoleTab {
public:
    JournalTab(std::string title, std::vector<std::string>& journal) : _title(std::move(title)), _journal(journal) {
        _journal.push_back(_title + " made");
    }
    ~JournalTab() override { _journal.push_back(_title + " gone"); }
    std::string Title() const override { return _title; }
    void Start() override { _journal.push_back(_title + " start"); }
    void Shown() override { _journal.push_back(_title + " shown"); }
    void Hidden() override { _journal.push_back(_title + " hidden"); }

private:
    std::string _title;
    std::vector<std::string>& _journal;
};

struct ConsoleWorld {
    // Declared before the console, so it is destroyed after it: a tab that dies with the console
    // still writes its "gone" entry into a live vector.
    std::vector<std::string> journal;
    DebugConsole console;

    explicit ConsoleWorld(ConsoleSettings settings = {true, false}) : console(settings) {
        // The factories capture this, so a world must stay where it was built. Registering must
        // not run them, since an unavailable console has to leave the journal empty.
        console.AddTab([this] { return std::make_unique<JournalTab>("Options", journal); });
        console.AddTab([this] { return std::make_unique<JournalTab>("Bug", journal); });
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST(DebugConsole, OpeningMakesThePanelOnceAndTellsTheVisibleTab) {
    ConsoleWorld world;
    world.console.Show();
    EXPECT_EQ(world.Take(), (std::vector<std::string>{"Options made", "Bug made", "Options start", "Options shown"}));
    world.console.SelectTab(1);
    // Both tabs were made on opening, but Bug starts only now, on its first selection. Showing it
    // again below brings no second start.
    EXPECT_EQ(world.Take(), (std::vector<std::string>{"Options hidden", "Bug start", "Bug shown"}));
    world.console.Hide();
    world.console.Show();
    EXPECT_EQ(world.Take(), (std::vector<std::string>{"Bug hidden", "Bug shown"}));
    world.console.Destroy();
    EXPECT_EQ(world.Take(), (std::vector<std::string>{"Bug hidden", "Options gone", "Bug gone"}));
    EXPECT_FALSE(world.console.HasPanel());
}

TEST(DebugConsole, ClosingHidesOrDestroysAsTheSettingSays) {
    for (const bool unloadOnClose : {false, true}) {
        ConsoleWorld world({true, unloadOnClose});
        world.console.Show();
        world.console.Close();
        EXPECT_FALSE(world.console.IsVisible());
        EXPECT_EQ(world.console.HasPanel(), !unloadOnClose);
    }
}

TEST(DebugConsole, AKeyTogglesAndThreeFingersOpen) {
    ConsoleWorld world;
    world.console.KeyPressed(ConsoleKey::Toggle);
    EXPECT_TRUE(world.console.IsVisible());
    world.console.KeyPressed(ConsoleKey::Toggle);
    EXPECT_FALSE(world.console.IsVisible());

    world.console.FingerDown(1);
    world.console.FingerDown(2);
    world.console.FingerUp(1);
    // Finger 1 has already lifted, so fingers 2 and 3 are down. Finger 4 makes three.
    world.console.FingerDown(3);
    EXPECT_FALSE(world.console.IsVisible());  // never three at once
    world.console.FingerDown(4);
    EXPECT_TRUE(world.console.IsVisible());
    world.console.FingerUp(2);
    world.console.FingerUp(3);
    world.console.FingerUp(4);
    world.console.Close();
    // The three lifts must have brought the count back to zero, or this single finger would open
    // the console again.
    world.console.FingerDown(5);
    EXPECT_FALSE(world.console.IsVisible());
}

TEST(DebugConsole, AnUnavailableConsoleNeverOpens) {
    ConsoleWorld world({false, false});
    world.console.Show();
    world.console.KeyPressed(ConsoleKey::Toggle);
    for (int finger = 0; finger < 3; ++finger) {
        world.console.FingerDown(finger);
    }
    EXPECT_FALSE(world.console.IsVisible());
    EXPECT_TRUE(world.journal.empty());
}

TEST(DebugConsole, IsAvailableInDebugBuildsAndInReleaseOnlyWhenEnabled) {
#ifdef NDEBUG
    // With the first argument false the build decides: a build that defines NDEBUG expects false,
    // any other expects true.
    EXPECT_FALSE(ConsoleSettings::ForBuild(false, false).available);
#else
    EXPECT_TRUE(ConsoleSettings::ForBuild(false, false).available);
#endif
    EXPECT_TRUE(ConsoleSettings::ForBuild(true, false).available);
    EXPECT_TRUE(ConsoleSettings::ForBuild(true, true).unloadOnClose);
}

}  // namespace

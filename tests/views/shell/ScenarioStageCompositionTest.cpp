// The Scenario scene as the game composes it: the project context, the scene
// file and its installer, the engine booted from chapters of the content
// system, and an event played on the stage through taps on its window.

#include <gtest/gtest.h>

#include <filesystem>

#include "ScenarioWorld.hpp"
#include "StartOrder.hpp"
#include "domain/EventKey.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "tasks/Task.hpp"
#include "views/scenario/ScenarioStageView.hpp"
#include "views/shell/ScenarioEngineStarter.hpp"

namespace vt::testing {
namespace {

// Tab-separated rows under a header row. A row starting with * is a label an event or a choice
// jumps to, rows with a blank command are pages, and the second column of a Choice row names its
// label. E_TSURUMONO thus has two pages and then two choices, each leading to one closing page.
// The sheet's player_name fills the braces, so the first page reads おはよう、おふく。
constexpr const char* StageChapter =
    "Command\tArg1\tName\tEnglishName\tText\tEnglish\n"
    "*E_TSURUMONO\n"
    "\t\t恵比寿\tEbisu\tおはよう、{player_name}。\tGood morning, {player_name}.\n"
    "\t\t大黒\tDaikoku\t今日は晴れだな。\tFine weather today.\n"
    "Choice\tE_YES\t\t\tはい\tYes\n"
    "Choice\tE_NO\t\t\tいいえ\tNo\n"
    "*E_YES\n"
    "\t\t恵比寿\tEbisu\tよし、行こう。\tRight, let us go.\n"
    "*E_NO\n"
    "\t\t恵比寿\tEbisu\tまたね。\tSee you.\n";

class ScenarioStageComposition : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test reaches into a
    // scene that did not load.
    void SetUp() override { ASSERT_TRUE(world.Boot()); }

    // Steps the engine so that what a call or a tap started can reach the widgets before a test
    // reads them.
    void Frames(int count = 3) { world.harness.Step(count); }
    std::string Name() { return world.TextAt("Stage/Window/Nameplate/Name"); }
    std::string Message() { return world.TextAt("Stage/Window/Message"); }
    ::testing::AssertionResult TapWindow() {
        // The result is kept and handed back after the frames, so the caller's ASSERT reports a
        // tap that missed.
        auto tapped = world.harness.Tap("Scenario/Stage/Window");
        Frames();
        return tapped;
    }

    // GoogleTest makes a new fixture for each test, so records and clock changes do not carry
    // over. The key "stage" becomes the entry scenario/stage.tsv and replaces the chapter list of
    // the scene file.
    ScenarioWorld world{{{"stage", StageChapter}}};
};

// The rules of the whole run start in their binding order, then the
// parameter repository; the stage presenters' wrappers start nothing.
TEST_F(ScenarioStageComposition, TheScenarioSceneStartsItsRulesInTheirBindingOrder) {
    // The whole list is compared, so a rule added, dropped or moved in the binding order fails
    // here.
    EXPECT_EQ(StartOrder(world.ScenarioContext()),
              (std::vector<std::string>{"vt::AudioUseCase", "vt::AutoSaveUseCase", "vt::EndingUseCase",
                                        "vt::ExecuteEventUseCase", "vt::OverrideSceneUseCase", "vt::SaveLoadUseCase",
                                        "vt::SendEventDataUseCase", "vt::TransitUseCase", "vt::WeatherUseCase",
                                        "vt::ScenarioParamRepository"}));
}

TEST_F(ScenarioStageComposition, AnEventPlaysOnTheStageToItsEndThroughTapsAndChoices) {
    // The task is kept because it stays pending for the whole event; its completion is how the
    // test knows the play has ended.
    tasks::Task<> play = world.Events().PlayAsync(EventKey::E_TSURUMONO);
    Frames();
    ASSERT_TRUE(world.ShownAt("Stage/Window"));
    EXPECT_EQ(Name(), "恵比寿");
    EXPECT_EQ(Message(), "おはよう、おふく。");
    EXPECT_TRUE(world.ShownAt("Stage/Window/NextIcon"));

    ASSERT_TRUE(TapWindow());
    EXPECT_EQ(Name(), "大黒");
    EXPECT_EQ(Message(), "今日は晴れだな。");

    // The second page is the last one before the Choice rows, so this tap brings up the choices
    // instead of another page.
    ASSERT_TRUE(TapWindow());
    ASSERT_TRUE(world.ShownAt("Stage/Choices"));
    EXPECT_EQ(world.TextAt("Stage/Choices/Choice1/Caption"), "はい");
    EXPECT_EQ(world.TextAt("Stage/Choices/Choice2/Caption"), "いいえ");
    EXPECT_FALSE(world.ShownAt("Stage/Choices/Choice3"));

    // Choice2 is the E_NO row, so the play jumps to *E_NO and the page under *E_YES is passed
    // over.
    ASSERT_TRUE(world.harness.Tap("Scenario/Stage/Choices/Choice2"));
    Frames();
    EXPECT_FALSE(world.ShownAt("Stage/Choices"));
    EXPECT_EQ(Message(), "またね。");
    // The last page still waits for its tap, so the play must not be complete yet.
    EXPECT_FALSE(play.IsCompleted());

    ASSERT_TRUE(TapWindow());
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_FALSE(play.IsFaulted());
    EXPECT_FALSE(world.ShownAt("Stage/Window"));
}

TEST_F(ScenarioStageComposition, AnEventSavedOnTheStageResumesAtThePageItWasSavedOn) {
    tasks::Task<> play = world.Events().PlayAsync(EventKey::E_TSURUMONO);
    Frames();
    ASSERT_TRUE(TapWindow());
    ASSERT_EQ(Message(), "今日は晴れだな。");

    // Slot 3 is the engine's record 4, written at the slot's save time.
    world.Events().Save(3);
    const LocalDateTime savedAt = world.localClock->Now();
    EXPECT_TRUE(std::filesystem::exists(world.data.Path() / "ScenarioSave" / "Record4.dat"));
    // Ending the event closes the window, so the page seen after the load can only have come from
    // the record.
    world.Events().EndEvent();
    Frames();
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_FALSE(world.ShownAt("Stage/Window"));

    // The load happens five seconds after the save but is still given the time of the save.
    world.localClock->Advance(std::chrono::seconds(5));
    tasks::Task<> setUp = world.Events().SetUpForLoadAsync(3, EventKey::E_TSURUMONO, savedAt);
    Frames(5);
    ASSERT_TRUE(setUp.IsCompleted());
    EXPECT_FALSE(setUp.IsFaulted());
    EXPECT_EQ(Name(), "大黒");
    EXPECT_EQ(Message(), "今日は晴れだな。");

    // The first play task ended with EndEvent, so the end of the resumed event is followed through
    // this new task.
    tasks::Task<> waiting = world.Events().ScenarioWaitingAsync();
    Frames();
    ASSERT_TRUE(TapWindow());
    ASSERT_TRUE(world.harness.Tap("Scenario/Stage/Choices/Choice1"));
    Frames();
    EXPECT_EQ(Message(), "よし、行こう。");
    ASSERT_TRUE(TapWindow());
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_FALSE(waiting.IsFaulted());
}

TEST_F(ScenarioStageComposition, ASlotTenSecondsOrMoreFromTheEnginesRecordPlaysTheEventFromItsStart) {
    tasks::Task<> play = world.Events().PlayAsync(EventKey::E_TSURUMONO);
    Frames();
    ASSERT_TRUE(TapWindow());
    // Slot 5 is the engine's sixth record.
    world.Events().Save(5);
    EXPECT_TRUE(std::filesystem::exists(world.data.Path() / "ScenarioSave" / "Record6.dat"));
    const LocalDateTime recordAt = world.localClock->Now();
    world.Events().EndEvent();
    Frames();

    // The slot's time is the record's plus 10 seconds, which is exactly the limit, so the record
    // is not used: the first page shows, not the second one that was on screen at the save.
    tasks::Task<> setUp = world.Events().SetUpForLoadAsync(5, EventKey::E_TSURUMONO, recordAt + std::chrono::seconds(10));
    Frames(5);
    ASSERT_TRUE(setUp.IsCompleted());
    EXPECT_EQ(Name(), "恵比寿");
    EXPECT_EQ(Message(), "おはよう、おふく。");
    world.Events().EndEvent();
    Frames();
}

TEST_F(ScenarioStageComposition, TheBacklogListsThePagesLeftWithTheirSpeakers) {
    tasks::Task<> play = world.Events().PlayAsync(EventKey::E_TSURUMONO);
    Frames();
    ASSERT_TRUE(TapWindow());
    world.Stage().ShowBacklog();
    Frames();
    EXPECT_TRUE(world.ShownAt("Stage/Backlog"));
    // One tap has left page one, so it is listed, while the page now on screen is not.
    EXPECT_EQ(world.TextAt("Stage/Backlog/BacklogText"), "恵比寿: おはよう、おふく。");
    // A tap on the window while the back log is up only closes the log.
    world.Stage().OnTapWindow();
    Frames();
    EXPECT_FALSE(world.ShownAt("Stage/Backlog"));
    // The same page is still up, which shows that the tap did not also turn the page.
    EXPECT_EQ(Message(), "今日は晴れだな。");
    world.Events().EndEvent();
    Frames();
}

TEST(ScenarioStageBoot, AChapterThatCannotBeLoadedFailsTheBootAfterItsRetriesAndNothingWaitsForIt) {
    ScenarioWorld world{{}};
    // The scene's list names the game's chapters; none of them is in the bundle.
    EXPECT_FALSE(world.Boot(600));
    // Boot also returns false when a scene fails to load or its frames run out, so the reason is
    // checked separately.
    EXPECT_TRUE(world.Starter().BootFailed());
    EXPECT_TRUE(world.Engine().DownloadsFinished());
}

}  // namespace
}  // namespace vt::testing

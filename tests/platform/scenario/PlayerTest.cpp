// The player's rules one fault at a time: the custom input trigger in the frame
// order, pauses, the end of plays and what must never stop them.
#include <gtest/gtest.h>

#include "ScenarioFixtures.hpp"
#include "log/Log.hpp"
#include "support/scenario/ScenarioHarness.hpp"
#include "tasks/Awaiters.hpp"

namespace vt::scenario::testing {
namespace {

// Cells in the scripts below are placed by counting tabs against this header. A row that starts
// with a tab has no command and is a page of text; "Param\thp\t\t\t\t1" leaves three cells empty
// to reach Arg2.
constexpr const char* Header = "Command\tArg1\tText\tEnglish\tPage\tArg2\n";

// A script that waits for the game twice and marks each step with a page.
const std::string TwoWaits = std::string(Header) +
                             "*Event\n"
                             "WaitCustom\n"
                             "\tone\tone\tone\tnowait\n"
                             "WaitCustom\n"
                             "\ttwo\ttwo\ttwo\tnowait\n"
                             "WaitTap\n";

class ScenarioPlayer : public ::testing::Test {
protected:
    void Boot(const std::string& chapter) { ASSERT_TRUE(h.Boot(Sheet, {{"ch", chapter}})); }
    // Empty until the first page is presented. A page after a "nowait" page is added to its text,
    // hence "onetwo" for two pages.
    std::string Page() const {
        return h.presentation.lastPage ? h.presentation.lastPage->text : std::string();
    }

    ScenarioHarness h;
};

// The poller is started by a row of the play itself, after the engine, so the trigger comes late
// in the frame's update and must still release the wait before the frame is over.
TEST_F(ScenarioPlayer, TriggerFromAPollerAddedAfterTheEngineReleasesThatFrame) {
    bool done = false;
    h.engine.SetCommandHook([&](std::string_view id, const Row&) -> std::unique_ptr<ICommand> {
        if (id != "_scene") {
            return nullptr;
        }
        return std::make_unique<FunctionCommand>([&](ICommandHost& host) {
            // The coroutine takes its references as parameters, not captures: the lambda object is
            // a temporary that is gone once the call returns, while parameters live in the
            // coroutine's own frame. What they refer to must outlast the polling.
            [](tasks::FrameScheduler& scheduler, ICommandHost& host, bool& done) -> tasks::Task<> {
                auto isDone = [&done] { return done; };
                co_await tasks::WaitUntil(scheduler, isDone);
                host.SetCustomInputTrigger();
            }(h.scheduler, host, done)
                                                                                        .Forget();
        });
    });
    Boot(std::string(Header) +
         "*Event\n_scene\nWaitCustom\n\tgone on\tgone on\tgone on\tnowait\nWaitTap\n");
    h.Play("Event");
    h.StepFrames(3);
    EXPECT_EQ(Page(), "");
    done = true;
    h.StepFrame();  // the poller raises the trigger in this frame's update phase
    EXPECT_EQ(Page(), "gone on");
}

TEST_F(ScenarioPlayer, TriggerRaisedInLateUpdateOrAtTheEndOfTheFrameIsNotLost) {
    Boot(TwoWaits);
    h.Play("Event");
    h.StepFrame();
    int raises = 1;
    h.lateUpdate = [&] {
        // The hook runs each frame but raises just once: the counter goes 1, 0, -1 and only the
        // first passes. It is set back to 1 before the second half.
        if (raises-- > 0) {
            h.engine.SetCustomInputTrigger();
        }
    };
    h.StepFrame();
    EXPECT_EQ(Page(), "");
    h.StepFrame();
    EXPECT_EQ(Page(), "one");
    h.lateUpdate = {};
    raises = 1;
    h.endOfFrame = [&] {
        if (raises-- > 0) {
            h.engine.SetCustomInputTrigger();
        }
    };
    h.StepFrame();
    h.StepFrame();
    EXPECT_EQ(Page(), "onetwo");
}

// Both raises fall within the timed Wait, one before an update and one after it. Neither may be
// saved up for the WaitCustom that follows.
TEST_F(ScenarioPlayer, TriggerWithNoWaitPendingDoesNotReleaseALaterWait) {
    Boot(std::string(Header) +
         "*Event\nWait\t0.05\nWaitCustom\n\tgone on\tgone on\tgone on\tnowait\nWaitTap\n");
    h.Play("Event");
    h.StepFrame();
    h.engine.SetCustomInputTrigger();  // before the update: nothing waits yet
    h.lateUpdate = [&, once = true]() mutable {
        if (once) {
            once = false;
            h.engine.SetCustomInputTrigger();  // kept for the next Update only
        }
    };
    h.StepFrames(8);
    // An empty page alone could also mean that the play had ended; this shows it is still held at
    // the wait.
    EXPECT_TRUE(h.engine.IsEndOfScenario() == false);
    EXPECT_EQ(Page(), "");
    EXPECT_FALSE(h.engine.IsCustomInputTriggerRaised());
}

TEST_F(ScenarioPlayer, TwoWaitsNeedTwoReleases) {
    Boot(TwoWaits);
    h.Play("Event");
    h.StepFrame();
    h.engine.SetCustomInputTrigger();
    h.engine.SetCustomInputTrigger();  // raised twice in one frame is still one release
    h.StepFrame();
    EXPECT_EQ(Page(), "one");
    // A trigger that was counted instead of flagged would release the second wait in this frame.
    h.StepFrame();
    EXPECT_EQ(Page(), "one");
    h.engine.SetCustomInputTrigger();
    h.StepFrame();
    EXPECT_EQ(Page(), "onetwo");
}

// Paused frames do not use the trigger up, although in a running play it is gone after the next
// update.
TEST_F(ScenarioPlayer, TriggerDuringAPauseGoesOnOnceResumed) {
    Boot(TwoWaits);
    h.Play("Event");
    h.StepFrame();
    h.engine.Pause();
    h.engine.SetCustomInputTrigger();
    h.StepFrames(3);
    EXPECT_EQ(Page(), "");
    h.engine.Resume();
    h.StepFrame();
    EXPECT_EQ(Page(), "one");
}

TEST_F(ScenarioPlayer, PauseStopsTheClockAndTaps) {
    Boot(std::string(Header) + "*Event\n\tA\tA\tA\t\nWait\t0.1\n\tB\tB\tB\t\n");
    h.Play("Event");
    h.StepFrame();
    h.engine.Pause();
    h.engine.Tap();
    h.StepFrames(2);
    EXPECT_TRUE(h.engine.IsWaitingForInput());
    h.engine.Resume();
    h.engine.Tap();
    h.StepFrame();
    h.engine.Pause();
    // Twenty frames are well over the eight that finish the same wait below, so a clock running
    // through the pause would already have shown "B".
    h.StepFrames(20);
    EXPECT_EQ(Page(), "A");  // still waiting: the clock stood still
    h.engine.Resume();
    h.StepFrames(8);
    EXPECT_EQ(Page(), "B");
}

TEST_F(ScenarioPlayer, WaitEndRightAfterPlayWaitsForTheRealEnd) {
    Boot(std::string(Header) + "*Event\n\tA\tA\tA\t\n*Other\n\tB\tB\tB\t\n");
    h.Play("Event");
    // Asked for before the first frame of the play, so the wait must not take the engine for idle
    // and complete at once.
    auto end = h.engine.WaitEndAsync();
    h.StepFrames(3);
    EXPECT_FALSE(end.IsCompleted());
    h.engine.Tap();
    h.StepFrames(2);
    EXPECT_TRUE(end.IsCompleted());

    // A play replaced by another within a frame ends the wait of the first.
    h.Play("Event");
    // No frame runs between the two plays. The first wait completes although "Other" is by then
    // waiting at its own page.
    auto replaced = h.engine.WaitEndAsync();
    h.Play("Other");
    h.StepFrame();
    EXPECT_TRUE(replaced.IsCompleted());
}

// An unknown label ends the play inside the call. The other three start, then must end within a
// single frame: a jump to itself is cut off as runaway, a jump to a missing label stops, and a
// call to itself stops when the stack is deeper than 32.
TEST_F(ScenarioPlayer, MissingLabelsAndRunawayLoopsEndThePlay) {
    Boot(std::string(Header) +
         "*Loop\nJump\tLoop\n*Away\nJump\tNowhere\n*Deep\nCall\tDeep\n*Fine\n\tA\tA\tA\t\n");
    log::Capture capture;
    h.Play("Unknown");
    EXPECT_TRUE(h.engine.IsEndOfScenario());
    for (const char* label : {"Loop", "Away", "Deep"}) {
        h.Play(label);
        EXPECT_FALSE(h.engine.IsEndOfScenario()) << label;
        h.StepFrame();
        EXPECT_TRUE(h.engine.IsEndOfScenario()) << label;
    }
    EXPECT_EQ(capture.Count(log::Severity::Warning, "runaway"), 1);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "missing label \"Nowhere\""), 1);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "deeper than 32"), 1);
    h.Play("Fine");
    h.StepFrame();
    EXPECT_TRUE(h.engine.IsWaitingForInput());
}

TEST_F(ScenarioPlayer, AThrowingGameCommandDoesNotStopThePlay) {
    h.engine.SetCommandHook([](std::string_view id, const Row&) -> std::unique_ptr<ICommand> {
        if (id == "_hp") {
            return std::make_unique<FunctionCommand>(
                [](ICommandHost&) { throw std::out_of_range("bad hp"); });
        }
        if (id == "Wait") {  // a game id wins over a built-in of the same spelling
            return std::make_unique<FunctionCommand>(
                [](ICommandHost& host) { host.Params().Set("count", 7); });
        }
        return nullptr;
    });
    Boot(std::string(Header) + "*Event\n_hp\t10\nWait\t100\n\tgoes on\tgoes on\t\t\n");
    log::Capture capture;
    h.Play("Event");
    h.StepFrame();
    EXPECT_EQ(Page(), "goes on");
    EXPECT_EQ(h.engine.Params().Get<std::int32_t>("count"), 7);
    EXPECT_EQ(capture.Count(log::Severity::Error, "ch.tsv:3: command \"_hp\" failed: bad hp"), 1);
}

TEST_F(ScenarioPlayer, AnUndeclaredFlagReadEveryFrameLogsOnce) {
    Boot(std::string(Header) + "*Event\nWaitTap\n");
    log::Capture capture;
    h.Play("Event");
    for (int i = 0; i < 30; ++i) {
        h.StepFrame();
        EXPECT_FALSE(h.engine.Params().Get<bool>("daikoku_shiva"));
    }
    EXPECT_EQ(capture.Count(log::Severity::Warning, "daikoku_shiva"), 1);
}

// GameStart has to clear everything the play left behind: the script's hp of 1 goes back to the
// sheet's 100, and the backlog, the running play and its snapshot are gone.
TEST_F(ScenarioPlayer, PlayBeforeTheBootIsRefusedAndGameStartResets) {
    log::Capture capture;
    h.engine.PlayFromLabel("Event");
    EXPECT_TRUE(h.engine.IsEndOfScenario());
    EXPECT_EQ(capture.Count(log::Severity::Warning, "before the boot"), 1);
    Boot(std::string(Header) + "*Event\n\tA\tA\tA\t\nParam\thp\t\t\t\t1\n");
    h.Play("Event");
    h.StepFrame();
    h.engine.Tap();
    h.StepFrame();
    EXPECT_EQ(h.engine.Params().Get<std::int32_t>("hp"), 1);
    EXPECT_FALSE(h.engine.Backlog().empty());
    h.engine.GameStart();
    EXPECT_EQ(h.engine.Params().Get<std::int32_t>("hp"), 100);
    EXPECT_TRUE(h.engine.Backlog().empty());
    EXPECT_TRUE(h.engine.IsEndOfScenario());
    EXPECT_EQ(h.engine.Snapshot(), nullptr);
}

TEST_F(ScenarioPlayer, PreloadHoldsThePlayInLoading) {
    Boot(std::string(Header) + "*Event\nBg\tdeck.png\n\tA\tA\tA\t\n");
    h.presentation.holdPreloads = true;
    h.Play("Event");
    EXPECT_TRUE(h.engine.IsLoading());
    EXPECT_FALSE(h.engine.IsEndOfScenario());
    h.StepFrames(3);
    EXPECT_EQ(Page(), "");
    // Until this result is set the play counts as loading, neither ended nor showing a page. The
    // page appears in the next frame.
    h.presentation.heldPreload->SetResult();
    h.StepFrame();
    EXPECT_FALSE(h.engine.IsLoading());
    EXPECT_EQ(Page(), "A");
}

TEST_F(ScenarioPlayer, BacklogKeepsTheLastHundredPagesAndPicks) {
    std::string chapter = std::string(Header) + "*Event\n";
    for (int i = 0; i < 120; ++i) {
        // Text and English differ on purpose, p5 against q5 for example, so reading the wrong
        // language column is noticed.
        chapter += "\tp" + std::to_string(i) + "\tp" + std::to_string(i) + "\tq" +
                   std::to_string(i) + "\t\n";
    }
    chapter += "Choice\t\tはい\tYes\t\n";
    Boot(chapter);
    // Skipping moves through the pages without taps, which is what lets 125 frames reach the
    // choice. Skipping does not pick: the play stops there until Choose.
    h.engine.SetSkip(true);
    h.Play("Event");
    h.StepFrames(125);
    ASSERT_TRUE(h.engine.IsWaitingForChoice());
    h.engine.Choose(0);
    const auto& backlog = h.engine.Backlog();
    ASSERT_EQ(backlog.size(), 100u);
    EXPECT_TRUE(backlog.back().isChoice);
    EXPECT_EQ(backlog.back().Text(TextLanguage::English), "Yes");
    EXPECT_EQ(backlog.front().Text(TextLanguage::English), "q20");
}

}  // namespace
}  // namespace vt::scenario::testing

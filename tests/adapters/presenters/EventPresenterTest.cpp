// The event presenter on the real scenario engine: an event's label played to
// its end, the engine's record kept with a slot and resumed only when it
// belongs to the slot's save (less than 10 seconds apart), the downloads
// waited for, and every wait ended when the presenter goes.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "TestFixtures.hpp"
#include "adapters/presenters/event/EventPresenter.hpp"
#include "domain/EventKey.hpp"
#include "log/Log.hpp"
#include "rx/CompositeDisposable.hpp"
#include "scenario/ParameterTable.hpp"
#include "support/scenario/ScenarioHarness.hpp"

namespace vt::testing {
namespace {

using namespace std::chrono_literals;

class EventPresenterTest : public ::testing::Test {
protected:
    // The presenter is a member, so it already exists when the harness boots. It has to cope with
    // an engine that has no scenario loaded yet.
    void SetUp() override {
        ASSERT_TRUE(harness.Boot(ReadPresenterFixture("stage_params.tsv"),
                                 {{"stage.tsv", ReadPresenterFixture("stage.tsv")}}));
        // Subscribed before any test plays something, so the list holds each change of the loading
        // screen from the start, in order.
        presenter.ShowLoadingViewObservable()
            .Subscribe([this](bool show) { loading.push_back(show); })
            .AddTo(subscriptions);
    }

    // Steps until the task has completed, at most `limit` frames.
    template <typename T>
    bool RunUntil(const tasks::Task<T>& task, int limit = 600) {
        // A task that never completes gives false after the limit, so the caller's assertion fails
        // instead of the test hanging.
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) {
            harness.StepFrame();
        }
        return task.IsCompleted();
    }
    void StepUntilWaitingForTap(int limit = 100) {
        // Reaching the limit is not reported. A caller that depends on the page has to check its
        // text afterwards.
        for (int i = 0; i < limit && !harness.engine.IsWaitingForInput(); ++i) {
            harness.StepFrame();
        }
    }
    std::string PageText() const {
        // Before the first page there is no page object, and the text then counts as empty.
        return harness.presentation.lastPage ? harness.presentation.lastPage->text : std::string();
    }

    // Plays the event to its second page and saves slot 2 there.
    void SaveOnTheSecondPage() {
        auto play = presenter.PlayAsync(EventKey::D_GOCHISO);
        StepUntilWaitingForTap();
        harness.Tap();
        harness.StepFrame();
        StepUntilWaitingForTap();
        ASSERT_EQ(PageText(), "おいしい");
        // The save must come before EndEvent, while the second page is up, since that page is
        // where the record should resume. The play is then run to its end so that no old play is
        // left open when the caller loads.
        presenter.Save(2);
        presenter.EndEvent();
        ASSERT_TRUE(RunUntil(play));
    }

    scenario::testing::ScenarioHarness harness;
    EventPresenter presenter{harness.engine, harness.scheduler};
    std::vector<bool> loading;
    rx::CompositeDisposable subscriptions;
};

TEST_F(EventPresenterTest, PlaysTheEventsLabelToItsEnd) {
    // Set to true first, so that the false read right after PlayAsync can only come from the start
    // of the play. No frame is stepped in between.
    harness.engine.Params().Set<bool>("weather_changeable", true);

    auto play = presenter.PlayAsync(EventKey::D_GOCHISO);
    EXPECT_FALSE(harness.engine.Params().Get<bool>("weather_changeable"));
    for (const char* page : {"いただきます", "おいしい", "ごちそうさま"}) {
        StepUntilWaitingForTap();
        EXPECT_EQ(PageText(), page);
        EXPECT_FALSE(play.IsCompleted());
        harness.engine.SetSkip(true);  // a skip switched on during the event ...
        harness.engine.SetSkip(false);
        harness.Tap();
    }
    // Left on after the last tap, so the scenario reaches its end while skipping and the end
    // itself has to clear it.
    harness.engine.SetSkip(true);
    ASSERT_TRUE(RunUntil(play));

    play.Result();
    EXPECT_FALSE(harness.engine.IsSkipping()) << "... is off once the event has ended";
    EXPECT_TRUE(loading.empty()) << "nothing to download, no loading screen";
}

TEST_F(EventPresenterTest, AMissingLabelEndsTheEventCleanly) {
    log::Capture capture;

    auto play = presenter.PlayFromLabelAsync("NO_SUCH_EVENT");

    // There is nothing to play, so a few frames must do. The task ends without an error, and the
    // only trace is one warning that names the label.
    ASSERT_TRUE(RunUntil(play, 3));
    play.Result();
    EXPECT_EQ(capture.Count(log::Severity::Warning, "NO_SUCH_EVENT"), 1);
}

TEST_F(EventPresenterTest, TheEndingSelectionWaitsForThePick) {
    auto play = presenter.PlayFromLabelAsync("EndingSelect");
    harness.StepFrames(10);
    EXPECT_FALSE(play.IsCompleted());

    // Ten frames alone did not end the scenario. The trigger stands in for the pick, and the play
    // must then end within three frames.
    harness.Trigger();
    ASSERT_TRUE(RunUntil(play, 3));
}

struct ResumeCase {
    const char* name;
    std::chrono::seconds slotTimeOffset;  // the slot's save time minus the record's
    const char* firstPage;                // where the restored event stands
};

// GoogleTest calls this to print the parameter in its messages; without it the struct would be
// shown as raw bytes.
void PrintTo(const ResumeCase& c, std::ostream* out) {
    *out << c.name;
}

// Joins the shared fixture with a parameter, so the plain tests of EventPresenterTest are not
// repeated for each row.
class EventPresenterResume : public EventPresenterTest,
                             public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(EventPresenterResume, ResumesTheRecordOnlyWithinTenSecondsOfTheSlot) {
    const ResumeCase& c = GetParam();
    SaveOnTheSecondPage();
    harness.engine.GameStart();

    // The slot's time is the current one moved by the offset. At 9 s either way the record is
    // taken and the second page returns; at exactly 10 s it is refused and the event starts at its
    // first page.
    auto setUp =
        presenter.SetUpForLoadAsync(2, EventKey::D_GOCHISO, harness.now + c.slotTimeOffset);
    ASSERT_TRUE(RunUntil(setUp));
    setUp.Result();

    // Held at its first wait for input until the rules let it go on.
    EXPECT_TRUE(harness.engine.IsPaused());
    EXPECT_EQ(PageText(), c.firstPage);
    // Thirty more frames must change nothing, which shows that the event is really held and not
    // just slow.
    harness.StepFrames(30);
    EXPECT_EQ(PageText(), c.firstPage);

    // This call lifts the pause itself, before any frame runs. Without it the restored event would
    // stay on its page.
    auto waiting = presenter.ScenarioWaitingAsync();
    EXPECT_FALSE(harness.engine.IsPaused());
    int taps = 0;
    for (int i = 0; i < 600 && !waiting.IsCompleted(); ++i) {
        // Taps are given only when the engine asks for one, so their number equals the pages still
        // to be read.
        if (harness.engine.IsWaitingForInput()) {
            harness.Tap();
            ++taps;
        }
        harness.StepFrame();
    }
    ASSERT_TRUE(RunUntil(waiting));
    // The event has three pages. Resumed on the second, it needs 2 taps; started again from the
    // first, it needs 3.
    EXPECT_EQ(taps, std::string(c.firstPage) == "おいしい" ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(SlotTimes, EventPresenterResume,
                         ::testing::Values(ResumeCase{"SameSecond", 0s, "おいしい"},
                                           ResumeCase{"NineSecondsLater", 9s, "おいしい"},
                                           ResumeCase{"NineSecondsEarlier", -9s, "おいしい"},
                                           ResumeCase{"TenSecondsLater", 10s, "いただきます"},
                                           ResumeCase{"TenSecondsEarlier", -10s, "いただきます"},
                                           ResumeCase{"AnHourLater", 3600s, "いただきます"}),
                         [](const ::testing::TestParamInfo<ResumeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(EventPresenterTest, ASlotWithoutARecordPlaysItsEventFromTheStart) {
    SaveOnTheSecondPage();

    // Only slot 2 was saved. The time given is the current one, so the fresh start comes from the
    // missing record and not from the ten second rule.
    auto setUp = presenter.SetUpForLoadAsync(4, EventKey::D_GOCHISO, harness.now);
    ASSERT_TRUE(RunUntil(setUp));

    EXPECT_EQ(PageText(), "いただきます");
}

TEST_F(EventPresenterTest, ASaveBeforeTheFirstPageWritesNoRecord) {
    auto play = presenter.PlayAsync(EventKey::D_GOCHISO);
    presenter.Save(1);  // the play has not reached a page yet

    // Slot 1 is kept in record 2, because records count from 1.
    EXPECT_FALSE(harness.records.Find(2)->IsWritten());
    presenter.EndEvent();
    ASSERT_TRUE(RunUntil(play));
}

TEST_F(EventPresenterTest, SlotZeroIsTheEnginesFirstRecord) {
    auto play = presenter.PlayAsync(EventKey::D_GOCHISO);
    StepUntilWaitingForTap();

    // Slot n goes to record n + 1, so slot 0 fills record 1 and slot 5 fills record 6. Record 2 is
    // checked to show that a neighbour is left alone.
    presenter.Save(0);
    presenter.Save(5);

    EXPECT_TRUE(harness.records.Find(1)->IsWritten());
    EXPECT_TRUE(harness.records.Find(6)->IsWritten());
    EXPECT_FALSE(harness.records.Find(2)->IsWritten());
    presenter.EndEvent();
    ASSERT_TRUE(RunUntil(play));
}

TEST_F(EventPresenterTest, ARestoreThatNeverWaitsForInputIsHeldAfterThreeSeconds) {
    // The label of this event only waits; it never asks for a tap.
    const auto start = harness.scheduler.Time();
    auto setUp = presenter.SetUpForLoadAsync(3, EventKey::G_HATSUYUME, harness.now);
    // The hold has to come within the 600 frames that RunUntil allows.
    ASSERT_TRUE(RunUntil(setUp));

    // Measured on the scheduler's clock, so the speed of the machine does not matter. The 0.1 s of
    // room allows for the hold landing on a frame after the 3 seconds.
    const double took = std::chrono::duration<double>(harness.scheduler.Time() - start).count();
    EXPECT_GE(took, 3.0);
    EXPECT_LE(took, 3.1);
    EXPECT_TRUE(harness.engine.IsPaused());
    // The scenario is stopped in the middle of its wait, and has not run out.
    EXPECT_FALSE(harness.engine.IsEndOfScenario());
}

TEST_F(EventPresenterTest, APlayWaitsForTheDownloadsAndSaysSo) {
    harness.assets.downloadsFinished = false;

    auto play = presenter.PlayAsync(EventKey::D_GOCHISO);
    harness.StepFrames(10);
    // Ten frames of waiting give a single true: the loading screen is announced once and not again
    // on each frame.
    EXPECT_EQ(loading, std::vector<bool>{true});
    EXPECT_TRUE(harness.engine.IsEndOfScenario()) << "nothing plays before the downloads";

    harness.assets.downloadsFinished = true;
    harness.StepFrames(2);
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
    StepUntilWaitingForTap();
    EXPECT_EQ(PageText(), "いただきます");
    presenter.EndEvent();
    ASSERT_TRUE(RunUntil(play));
}

TEST_F(EventPresenterTest, DisposingEndsEveryPendingWait) {
    auto play = presenter.PlayAsync(EventKey::D_GOCHISO);
    harness.StepFrames(3);
    ASSERT_FALSE(play.IsCompleted());

    // No frame follows, so Dispose must cancel the play before it returns.
    presenter.Dispose();

    ASSERT_TRUE(play.IsCompleted());
    EXPECT_TRUE(play.IsCanceled());
}

}  // namespace
}  // namespace vt::testing

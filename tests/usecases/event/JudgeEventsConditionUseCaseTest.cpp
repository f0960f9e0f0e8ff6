/*
 * Sets up the judge of event conditions in a test world and checks which story events it ignites,
 * in what order, and on which trigger: a clock change, a talk, an inspected prop or the entry into
 * a room. A test normally edits the condition rows, interests or done events first, then runs the
 * set-up, and only then fires a trigger. That order matters because the ranking is fixed at
 * set-up, and an event already done by then gets no clock trigger. The outcome is read from the
 * ignitions the world has collected, and for a refresh from the set of reachable events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "JudgeWorld.hpp"
#include "domain/EventKeyExtend.hpp"
#include "domain/Interest.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/PropKey.hpp"
#include "log/Log.hpp"
#include "rx/Subscription.hpp"
#include "usecases/event/JudgeEventsConditionUseCase.hpp"

namespace vt {
namespace {

using namespace std::chrono_literals;
using testing::JudgeWorld;

class JudgeEventsConditionUseCaseTest : public ::testing::Test {
protected:
    // Listening begins before any set-up runs, so an ignition made during the set-up itself would
    // be recorded too.
    void SetUp() override { world.ListenAsRunner(); }
    // Some tests drop the judge themselves, hence the null check. Others dispose it and keep the
    // pointer, so Dispose has to tolerate a second call.
    void TearDown() override {
        if (judge) {
            judge->Dispose();
        }
    }

    // Builds the judge and lets its set-up run; the tables are ready, so it
    // finishes inside Initialize.
    void Start() {
        judge->Initialize();
        // A failed ASSERT only leaves this helper; the calling test would still run on.
        ASSERT_TRUE(judge->IsSetUp());
    }
    // A talk-started event in the Deck, with its target standing there.
    JudgeWorld::Row& OpenTalk(EventKey key, CharacterEnum target) {
        JudgeWorld::Row& row = world.Open(key);
        row.TargetCharacter = target;
        // The room and the target's position are set as a pair. A test that wants another room has
        // to change both, through the returned row and through the positions.
        row.GameFieldCondition = GameField(SceneName::Deck);
        world.positions->Scenes[target] = SceneName::Deck;
        return row;
    }
    // Chat and clock start out paused. Tests that talk, inspect, enter a room or let the scheduler
    // drive the clock need this call; tests that only use Tick do not.
    void Resume() {
        world.chat->Resume(ResumeSignal{});
        world.time->Initialize();
        world.time->Resume(ResumeSignal{});
    }
    // Moves the clock directly rather than through the scheduler, so it works without Resume.
    void Tick() { world.time->TimeIncrement(1); }

    JudgeWorld world;
    // Declared after the world because its initializer uses it; it is also destroyed before the
    // world. The judge is only built here and not initialized, which leaves each test free to
    // change tables and interests before the set-up reads them.
    std::shared_ptr<JudgeEventsConditionUseCase> judge = world.MakeJudge();
};

// The tables become ready one per frame. Each pass steps a frame with at least one table still
// missing, so the set-up may complete only on the frame after the third flag is set.
TEST_F(JudgeEventsConditionUseCaseTest, SetUpWaitsUntilEveryTableIsReady) {
    world.contents->Ready = false;
    world.conditions->Ready = false;
    world.positions->Ready = false;
    judge->Initialize();
    for (auto* table :
         {&world.contents->Ready, &world.conditions->Ready, &world.positions->Ready}) {
        world.scheduler.StepFrame();
        EXPECT_FALSE(judge->IsSetUp());
        *table = true;
    }
    world.scheduler.StepFrame();
    EXPECT_TRUE(judge->IsSetUp());
}

// The warning falls between 4 and 6 seconds of waiting, lists just the tables still missing, and
// is not repeated in the following 30 seconds. It does not give up the wait: once the tables are
// ready, the next frame completes the set-up.
TEST_F(JudgeEventsConditionUseCaseTest, ATableThatNeverComesIsNamedOnceAfterAFewSeconds) {
    world.conditions->Ready = false;
    world.positions->Ready = false;
    log::Capture capture;
    judge->Initialize();
    world.scheduler.Advance(4s);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "waiting for"), 0);
    world.scheduler.Advance(2s);
    EXPECT_EQ(capture.Count(log::Severity::Warning,
                            "waiting for the event condition, character schedule table"),
              1);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "event content"), 0);
    world.scheduler.Advance(30s);
    EXPECT_EQ(capture.Count(log::Severity::Warning, "waiting for"), 1);

    world.conditions->Ready = true;
    world.positions->Ready = true;
    world.scheduler.StepFrame();
    EXPECT_TRUE(judge->IsSetUp());
}

// Making the table ready and stepping a frame gives a leftover wait its chance to finish; the tick
// would then ignite the open event.
TEST_F(JudgeEventsConditionUseCaseTest, DisposedWhileWaitingNeverSetsUp) {
    world.conditions->Ready = false;
    world.Open(EventKey::D_GOCHISO);
    judge->Initialize();
    judge->Dispose();
    judge.reset();  // the waiting set-up was the last owner
    world.conditions->Ready = true;
    world.scheduler.StepFrame();
    Tick();
    EXPECT_TRUE(world.ignitions.empty());
    judge = world.MakeJudge();  // for TearDown
}

TEST_F(JudgeEventsConditionUseCaseTest, JudgingOrderFollowsTheRankingOfTheSetUp) {
    world.relationship->Up(CharacterEnum::Ebisu, Interest(50));
    world.relationship->Up(CharacterEnum::Daikoku, Interest(40));
    Start();
    world.relationship->Up(CharacterEnum::Jurojin, Interest(90));  // too late to count

    const std::vector<EventKey>& keys = judge->JudgingKeys();
    ASSERT_EQ(keys.size(), EnumMembers<EventKey>().size());
    // The shared story comes ahead of the characters whatever their interest. Ebisu's events
    // follow because 50 beats Daikoku's 40; Jurojin's 90 came after the set-up and changes
    // nothing.
    EXPECT_EQ(std::vector(keys.begin(), keys.begin() + 5),
              (std::vector{EventKey::G_OPENING_P01, EventKey::G_OPENING, EventKey::G_OPENING_S01,
                           EventKey::EMPTY, EventKey::E_ANATANOSHIAWASE}));
    EXPECT_EQ(keys.back(), EventKey::G_HATSUYUME);
    const auto firstDaikoku = std::find(keys.begin(), keys.end(), EventKey::D_NORENWAKE);
    // The characters' blocks adjoin: the last event of Ebisu, ranked first, stands directly before
    // the first one of Daikoku, ranked second.
    EXPECT_EQ(*(firstDaikoku - 1), EventKey::E_TSURUMONO);
    EXPECT_EQ(*(firstDaikoku + 1), EventKey::D_HAKAITOSOZO);
    EXPECT_EQ(judge->JudgingOrder()->size(), keys.size());
}

// Two events that wait for the same talk. The fields first and second give the order in which the
// test opens them, not the order of judging; started is the one expected to ignite.
struct SharedTalkCase {
    std::string name;
    std::map<CharacterEnum, int> interests;
    EventKey first;
    EventKey second;
    EventKey started;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const SharedTalkCase& c, std::ostream* os) {
    *os << c.name;
}

class SharedTalk : public JudgeEventsConditionUseCaseTest,
                   public ::testing::WithParamInterface<SharedTalkCase> {};

// One talk to Ebisu meets the conditions of both events, so the judging order alone decides which
// of them starts.
TEST_P(SharedTalk, OnlyTheFirstInJudgingOrderStarts) {
    const SharedTalkCase& c = GetParam();
    for (const auto& [character, interest] : c.interests) {
        world.relationship->Up(character, Interest(interest));
    }
    OpenTalk(c.first, CharacterEnum::Ebisu);
    OpenTalk(c.second, CharacterEnum::Ebisu);
    Start();
    Resume();

    world.chat->Chat(CharacterEnum::Ebisu);

    EXPECT_EQ(world.ignitions, std::vector{c.started});
}

// In each row the expected event is the one opened second, so a judge that went by the order of
// opening would fail. For example, with Ebisu at 50 and Daikoku at 40, D_GOCHISO is opened first,
// yet E_TSURUMONO starts; swapping the interests swaps the result.
const SharedTalkCase SharedTalkCases[] = {
    {"EbisuRankedFirst",
     {{CharacterEnum::Ebisu, 50}, {CharacterEnum::Daikoku, 40}},
     EventKey::D_GOCHISO,
     EventKey::E_TSURUMONO,
     EventKey::E_TSURUMONO},
    {"DaikokuRankedFirst",
     {{CharacterEnum::Ebisu, 40}, {CharacterEnum::Daikoku, 50}},
     EventKey::E_TSURUMONO,
     EventKey::D_GOCHISO,
     EventKey::D_GOCHISO},
    {"LaterEventOfOneCharacterFirst",
     {},
     EventKey::E_TSURUMONO,
     EventKey::E_TOKKUN,
     EventKey::E_TOKKUN},
    {"TheSharedStoryBeforeTheCharacters",
     {{CharacterEnum::Ebisu, 90}},
     EventKey::E_TSURUMONO,
     EventKey::G_OPENING,
     EventKey::G_OPENING},
    {"TheFirstDreamAfterEverything", {}, EventKey::G_HATSUYUME, EventKey::J_GOKA, EventKey::J_GOKA},
};

// The case name becomes the test's suffix, so names must be unique and made of characters
// GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(JudgeEventsConditionUseCase, SharedTalk,
                         ::testing::ValuesIn(SharedTalkCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(JudgeEventsConditionUseCaseTest, AnEventDoneBeforeTheSetUpGetsNoTrigger) {
    // The baseline comes from a separate world where no event is done. It is counted before that
    // judge is disposed, as disposal ends its triggers. Closed events count as well, which is why
    // one done event lowers the number by exactly one.
    const std::size_t allTriggers = [&] {
        JudgeWorld other;
        auto otherJudge = other.MakeJudge();
        otherJudge->Initialize();
        const std::size_t count = other.time->TimeReactiveProperty().ObserverCount();
        otherJudge->Dispose();
        return count;
    }();
    world.Open(EventKey::D_GOCHISO);
    world.event->AddToMap(GameDate::Mutsuki, EventKey::D_GOCHISO);
    Start();

    EXPECT_EQ(world.time->TimeReactiveProperty().ObserverCount(), allTriggers - 1);
    Tick();
    EXPECT_TRUE(world.ignitions.empty());
}

// Here the trigger already exists when the event is recorded as done, so leaving it out at set-up
// is not enough: the record has to be checked again when the tick is judged.
TEST_F(JudgeEventsConditionUseCaseTest, AnEventDoneAfterTheSetUpNeverStartsAgain) {
    world.Open(EventKey::D_GOCHISO);
    Start();
    world.event->AddToMap(GameDate::Satsuki, EventKey::D_GOCHISO);

    Tick();
    EXPECT_TRUE(world.ignitions.empty());
}

TEST_F(JudgeEventsConditionUseCaseTest, EveryClockChangeIsATriggerAlsoWhilePaused) {
    JudgeWorld::Row& evening = world.Open(EventKey::D_GOCHISO);
    // Start and end are the same minute and both bounds count, so the event can start at 18:00
    // exactly.
    evening.StartGameTime = evening.EndGameTime = GameTime(18, 0);
    JudgeWorld::Row& afterNoon = world.Open(EventKey::D_KURIYA);
    afterNoon.StartGameTime = afterNoon.EndGameTime = GameTime(12, 1);
    Start();
    EXPECT_TRUE(world.ignitions.empty());  // the current time is no trigger

    // A tick of the running clock.
    Resume();
    // One second of the scheduler is one game minute: 12:00 becomes 12:01, the only minute at
    // which D_KURIYA may start.
    world.scheduler.Advance(1s);
    EXPECT_EQ(world.ignitions, std::vector{EventKey::D_KURIYA});

    // A time change while play is paused, such as the menu's time skip.
    world.scene->ChangeBaseScene(SceneName::Daily);
    world.time->Pause(PauseSignal{});
    // 12:01 plus 5:59 gives 18:00, the minute of D_GOCHISO. The jump lands on it in a single
    // change.
    world.time->TimeIncrement(GameTime(5, 59));
    EXPECT_EQ(world.ignitions, (std::vector{EventKey::D_KURIYA, EventKey::D_GOCHISO}));
}

TEST_F(JudgeEventsConditionUseCaseTest, ATalkStartsTheEventOnlyInItsRoomAndWhilePlaying) {
    JudgeWorld::Row& row = OpenTalk(EventKey::E_TSURUMONO, CharacterEnum::Ebisu);
    // Event and target move to the Cafeteria while the player stays in the Deck, so the room
    // condition can fail on its own.
    row.GameFieldCondition = GameField(SceneName::Cafeteria);
    world.positions->Scenes[CharacterEnum::Ebisu] = SceneName::Cafeteria;
    Start();

    world.chat->Chat(CharacterEnum::Ebisu);  // paused: dropped before judging
    Resume();
    world.chat->Chat(CharacterEnum::Ebisu);  // the player is in the Deck
    world.scene->ChangeFieldScene(SceneName::Cafeteria);
    world.chat->Chat(CharacterEnum::Daikoku);
    // A talk event has no clock trigger: even with player and target in the right room, a tick
    // must not start it.
    Tick();
    EXPECT_TRUE(world.ignitions.empty());

    world.chat->Chat(CharacterEnum::Ebisu);
    EXPECT_EQ(world.ignitions, std::vector{EventKey::E_TSURUMONO});
}

TEST_F(JudgeEventsConditionUseCaseTest, InspectingTheTargetPropStartsTheEvent) {
    world.Open(EventKey::V_MITSUWA).TargetProp = PropKey::Lock;
    Start();
    Resume();

    // Neither another prop nor a tick may start an event that is bound to a prop.
    world.chat->InspectProps(PropKey::Empty);
    Tick();
    EXPECT_TRUE(world.ignitions.empty());
    world.chat->InspectProps(PropKey::Lock);
    EXPECT_EQ(world.ignitions, std::vector{EventKey::V_MITSUWA});
}

TEST_F(JudgeEventsConditionUseCaseTest, EnteringTheRoomStartsAnEventOfTheRoom) {
    JudgeWorld::Row& row = world.Open(EventKey::F_MANTEN);
    // This flag makes entering the room the trigger. With a room condition alone, the event stays
    // on the clock and the room only filters its ticks.
    row.ExistGameFieldCondition = true;
    row.GameFieldCondition = GameField(SceneName::Cockpit);
    Start();
    Resume();

    Tick();
    EXPECT_TRUE(world.ignitions.empty());
    world.scene->ChangeFieldScene(SceneName::Cockpit);  // as the door handling does first
    world.player->Transit(SceneName::Cockpit);
    // No tick follows the move, so the ignition comes from the entry and not from the clock.
    EXPECT_EQ(world.ignitions, std::vector{EventKey::F_MANTEN});
}

TEST_F(JudgeEventsConditionUseCaseTest, AClockEventOfARoomWaitsForThePlayerThere) {
    world.Open(EventKey::B_SHINKOSHIN).GameFieldCondition = GameField(SceneName::Archive);
    Start();

    Tick();
    EXPECT_TRUE(world.ignitions.empty());
    world.scene->ChangeFieldScene(SceneName::Archive);
    Tick();
    EXPECT_EQ(world.ignitions, std::vector{EventKey::B_SHINKOSHIN});
}

TEST_F(JudgeEventsConditionUseCaseTest, AMissingConditionRowLeavesOnlyThatEventOut) {
    log::Capture log;
    world.conditions->Rows.erase(EventKey::D_KURIYA);
    world.Open(EventKey::D_GOCHISO);
    Start();

    // Counted before the tick, so the warning stems from the set-up, and the event without a row
    // is reported there once.
    EXPECT_EQ(log.Count(log::Severity::Warning, "D_KURIYA"), 1);
    Tick();
    EXPECT_EQ(world.ignitions, std::vector{EventKey::D_GOCHISO});
}

TEST_F(JudgeEventsConditionUseCaseTest, AFailingFilterEndsOnlyThatEventsTrigger) {
    log::Capture log;
    // Judged first, and its flag cannot be judged: no character of its own.
    world.Open(EventKey::G_OPENING).EventFlags = {"#STAY"};
    world.Open(EventKey::D_GOCHISO);
    Start();
    std::vector<GameTime> laterListener;
    // Subscribed after the judge, so it is notified behind the judge's triggers and shows whether
    // a failure there cuts the tick short. Skip(1) drops the current time, which is delivered on
    // subscription.
    rx::Subscription listener = world.time->TimeReactiveProperty().AsObservable().Skip(1).Subscribe(
        [&](const GameTime& time) { laterListener.push_back(time); });

    Tick();
    // Returns to daily mode so that the second tick can ignite again. D_GOCHISO is never recorded
    // as done here, hence its two ignitions.
    world.scene->ChangeBaseScene(SceneName::Daily);
    Tick();

    EXPECT_EQ(world.ignitions, (std::vector{EventKey::D_GOCHISO, EventKey::D_GOCHISO}));
    EXPECT_EQ(laterListener.size(), 2u);
    // Two ticks but one warning: the failing trigger ended at the first tick and was not judged at
    // the second.
    EXPECT_EQ(log.Count(log::Severity::Warning, "G_OPENING"), 1);
}

TEST_F(JudgeEventsConditionUseCaseTest, AFailedStartIsLoggedAndTheTickGoesOn) {
    log::Capture log;
    world.Open(EventKey::D_GOCHISO);
    Start();
    // The exception leaves the listener while the judge is igniting, in the middle of the clock's
    // notification. It has to be logged there, or the later listener would miss the tick.
    rx::Subscription failing = world.story->IgniteObservable(EventKey::D_GOCHISO).Subscribe([] {
        throw std::runtime_error("no stage");
    });
    int laterTicks = 0;
    rx::Subscription listener =
        world.time->TimeReactiveProperty().AsObservable().Skip(1).Subscribe([&] { ++laterTicks; });

    Tick();

    EXPECT_EQ(laterTicks, 1);
    EXPECT_EQ(log.Count(log::Severity::Error, "no stage"), 1);
}

TEST_F(JudgeEventsConditionUseCaseTest, TheJudgeMayGoWhileItsIgnitionRuns) {
    world.Open(EventKey::D_GOCHISO);
    world.Open(EventKey::D_KURIYA);
    Start();
    // A runner that tears the daily scene down at once.
    rx::Subscription teardown = world.story->IgniteObservable(EventKey::D_KURIYA).Subscribe([this] {
        // With the base scene back at Daily, only the disposal keeps D_GOCHISO, judged after
        // D_KURIYA, from starting on the same tick.
        world.scene->ChangeBaseScene(SceneName::Daily);
        judge->Dispose();
        // Drops the test's reference while the judge's own ignition is still on the call stack, so
        // the judge must not rely on its owner to outlive the call.
        judge.reset();
    });

    Tick();
    Tick();

    EXPECT_EQ(world.ignitions, std::vector{EventKey::D_KURIYA});
}

TEST_F(JudgeEventsConditionUseCaseTest, RefreshMarksTheMainEventsThatCouldStartNow) {
    log::Capture log;
    world.Open(EventKey::E_KANNADUKI_S02);
    world.Open(EventKey::E_KICHIJOKEKA_P01);
    world.Open(EventKey::D_GOCHISO).GameFieldCondition = GameField(SceneName::Cafeteria);
    world.Open(EventKey::EMPTY);
    world.conditions->Rows.erase(EventKey::D_KURIYA);
    Start();
    world.event->SetReachable(EventKey::J_GOKA);  // from an earlier refresh

    world.event->RefreshReachable();

    // Parts are recorded under their main event: E_KANNADUKI_S02 yields E_KANNADUKI. D_GOCHISO
    // counts although the player is not in its room, EMPTY is left out although it is open, and
    // the earlier mark on J_GOKA is cleared.
    EXPECT_EQ(world.event->ReachableEvents(),
              (std::set{EventKey::D_GOCHISO, EventKey::E_KICHIJOKEKA, EventKey::E_KANNADUKI}));
    // At least one, because the set-up may already have warned about the missing row before the
    // refresh meets it.
    EXPECT_GE(log.Count(log::Severity::Warning, "D_KURIYA"), 1);
    EXPECT_TRUE(world.ignitions.empty());
}

TEST_F(JudgeEventsConditionUseCaseTest, RefreshOfOneEvent) {
    world.Open(EventKey::H_MAKKANAUSO_P02);
    Start();

    judge->RefreshReachableEvent(EventKey::H_MAKKANAUSO_P02);
    judge->RefreshReachableEvent(EventKey::H_GOKU);

    // H_GOKU is closed and adds nothing. Its refresh also leaves the earlier mark in place, unlike
    // the full refresh, which starts from an empty set.
    EXPECT_EQ(world.event->ReachableEvents(), std::set{EventKey::H_MAKKANAUSO});
}

TEST_F(JudgeEventsConditionUseCaseTest, DisposeEndsEveryTrigger) {
    world.Open(EventKey::D_GOCHISO);
    Start();
    judge->Dispose();

    Tick();
    // The refresh request is answered by the judge, so after disposal it must mark nothing, even
    // though D_GOCHISO is open.
    world.event->RefreshReachable();

    EXPECT_TRUE(world.ignitions.empty());
    EXPECT_TRUE(world.event->ReachableEvents().empty());
}

}  // namespace
}  // namespace vt

// The recording fakes' building blocks and the fakes that answer from tables.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/FakeCalls.hpp"
#include "support/repositories/FakeEventConditionRepository.hpp"
#include "support/repositories/FakeLoadRepository.hpp"
#include "support/system/FakeRandomSource.hpp"
#include "support/system/FakeSettingsStore.hpp"
#include "tasks/TaskExceptions.hpp"

namespace vt {
namespace {

TEST(TaskCalls, WaitForTheTestUnlessToldToAnswerAtOnce) {
    // Calls are settled oldest first: `Complete("one")` answers `Invoke(1)` and leaves `Invoke(2)`
    // waiting, so the later `Fail` reaches the second task.
    fakes::TaskCalls<std::string, int> calls;
    tasks::Task<std::string> first = calls.Invoke(1);
    tasks::Task<std::string> second = calls.Invoke(2);
    EXPECT_EQ(calls.WaitingCount(), 2u);
    calls.Complete("one");
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_EQ(first.Result(), "one");
    calls.Fail(std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_THROW(second.Result(), std::runtime_error);

    // A queued answer is used up by one call and goes ahead of the standing one, which is why call
    // 3 gets "queued" and call 4 gets "standing".
    calls.Enqueue("queued");
    calls.CompleteAtOnce("standing");
    EXPECT_EQ(calls.Invoke(3).Result(), "queued");
    EXPECT_EQ(calls.Invoke(4).Result(), "standing");
    // Withdraws the standing answer; otherwise call 5 would finish at once and `Cancel` would find
    // no waiting call.
    calls.CompleteLater();
    tasks::Task<std::string> cancelled = calls.Invoke(5);
    calls.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());

    // Arguments are recorded in call order, however the call ended: answered, failed or cancelled.
    EXPECT_EQ(calls.All(), (std::vector<int>{1, 2, 3, 4, 5}));
    // Call 5 was the last one waiting, so there is nobody left to answer.
    EXPECT_THROW(calls.Complete("nobody"), std::logic_error);
}

// The loop has no exit of its own, so it ends when an awaited call throws. Both references must
// outlive the coroutine's last step; the caller declares `rounds` before `calls`, so the counter
// is destroyed after the fake.
tasks::Task<> RetryForEver(fakes::TaskCalls<void>& calls, int& rounds) {
    for (;;) {
        co_await calls.Invoke();
        ++rounds;
    }
}

// A flow that waits again as soon as it resumes (a retry loop) must not keep
// `CompleteAll` going for ever.
TEST(TaskCalls, CompleteAllLeavesTheCallsThatResumedFlowsStart) {
    int rounds = 0;
    fakes::TaskCalls<void> calls;
    tasks::Task<> retrying = RetryForEver(calls, rounds);
    // Answers the one call waiting now. The resumed loop raises `rounds` to 1 and calls again, and
    // that new call is the one still counted as waiting.
    calls.CompleteAll();
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(calls.WaitingCount(), 1u);
}

TEST(TaskCalls, ACallStillWaitingWhenTheFakeGoesIsCancelled) {
    tasks::Task<> orphan;
    {
        fakes::TaskCalls<void, std::string, int> calls;
        // With two argument types a call is recorded as a tuple; with one, as in the first test,
        // it is the bare value.
        orphan = calls.Invoke("key", 3);
        EXPECT_EQ(calls.Last(), std::tuple(std::string("key"), 3));
    }
    EXPECT_TRUE(orphan.IsCanceled());
}

TEST(FakeSettingsStore, AnswersTheDefaultForMissingOrMistypedValues) {
    fakes::FakeSettingsStore store;
    EXPECT_EQ(store.GetAsync("Language", Language::English).Result(), Language::English);
    store.SetAsync("Language", Language::Japanese).Result();
    EXPECT_EQ(store.GetAsync("Language", Language::English).Result(), Language::Japanese);
    // The key exists but holds a `Language`, so asking for a string yields the caller's default.
    EXPECT_EQ(store.GetAsync("Language", std::string("none")).Result(), "none");

    store.Hold = true;
    tasks::Task<> write = store.SetAsync("WatchedTimeDate_3", std::string("01/02/2024 10:00:00"));
    EXPECT_FALSE(write.IsCompleted());
    EXPECT_EQ(store.HeldCount(), 1u);
    store.Release();
    EXPECT_TRUE(write.IsCompleted());

    store.Hold = false;
    store.FailWrites = true;
    EXPECT_THROW(store.SetAsync("Language", Language::English).Result(), std::runtime_error);
    // The failed write left the earlier value in place. It is still counted below, with the
    // Japanese and the held write, which makes three.
    EXPECT_EQ(store.GetAsync("Language", Language::English).Result(), Language::Japanese);
    EXPECT_EQ(store.SetAsyncCalls.Count(), 3u);
}

TEST(FakeRandomSource, DrawsWhatTheTestQueued) {
    fakes::FakeRandomSource random;
    random.Draws = {2, 9};
    EXPECT_EQ(random.Range(0, 10), 2);
    EXPECT_EQ(random.Range(0, 10), 9);
    EXPECT_EQ(random.Range(0, 10), 0);  // nothing queued: the lowest value
    // The upper bound is exclusive, so 10 is no valid draw from 0 to 10. The refused draw still
    // counts as the fourth call.
    random.Draws = {10};
    EXPECT_THROW(random.Range(0, 10), std::logic_error);
    EXPECT_EQ(random.RangeCalls.Count(), 4u);
}

TEST(FakeEventConditionRepository, FailsForAKeyWithoutARowAndFillsEveryInterest) {
    fakes::FakeEventConditionRepository conditions;
    conditions.Rows[EventKey::D_CHUSAN].TargetInterest[CharacterEnum::Daikoku] =
        RelationshipRank::Red;
    const auto ranks = conditions.TargetInterest(EventKey::D_CHUSAN);
    EXPECT_EQ(ranks.size(), EnumMembers<CharacterEnum>().size());
    // The list has one pair per character at the index of its enum value; Ebisu was never set and
    // reads as `Transparent`.
    EXPECT_EQ(ranks.at(static_cast<std::size_t>(ToInt(CharacterEnum::Daikoku))),
              std::pair(CharacterEnum::Daikoku, RelationshipRank::Red));
    EXPECT_EQ(ranks.at(static_cast<std::size_t>(ToInt(CharacterEnum::Ebisu))),
              std::pair(CharacterEnum::Ebisu, RelationshipRank::Transparent));
    EXPECT_THROW(conditions.GameFieldCondition(EventKey::D_GOCHISO), std::out_of_range);

    conditions.SetDataError = std::make_exception_ptr(std::runtime_error("unreadable"));
    // A failing `SetData` leaves the repository not ready; clearing the error lets the next call
    // succeed.
    EXPECT_THROW(conditions.SetData({}), std::runtime_error);
    EXPECT_FALSE(conditions.IsReady());
    conditions.SetDataError = nullptr;
    conditions.SetData({{"EventCondition", "[]"}});
    EXPECT_TRUE(conditions.IsReady());
}

TEST(FakeLoadRepository, ReadsTheFieldsOfTheRecordsItKeptACopyOf) {
    fakes::FakeLoadRepository slots;
    EXPECT_FALSE(slots.IsReady());
    SaveData saved;
    saved.SceneName = SceneName::Deck;
    saved.Coordinate = {3, -2};
    saved.Hour = 21;
    saved.Minute = 5;
    saved.Hp = 1500;
    saved.DateTime = "2024-03-05 14:07:09";
    EventSaveData stage;
    stage.EventKey = EventKey::D_CHUSAN;
    stage.CharacterPositions[CharacterEnum::Hotei] = {7, 8};
    slots.Construct({{3, {saved, stage}}});
    saved.Hp = 1;  // the repository keeps its own copy

    EXPECT_TRUE(slots.IsReady());
    EXPECT_EQ(slots.LoadGameField(3), GameField(SceneName::Deck));
    EXPECT_EQ(slots.LoadCoordinate(3), Coordinate(3, -2));
    EXPECT_EQ(slots.LoadGameTime(3), GameTime(21, 5));
    // The stored 1500 is above the limit and is read back as the maximum.
    EXPECT_EQ(slots.LoadHp(3), Hp::MaxHp);
    EXPECT_EQ(slots.LoadDateTime(3), MakeLocalDateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(slots.LoadCurrentEvent(3), EventKey::D_CHUSAN);
    EXPECT_EQ(slots.LoadEventPositions(3).at(CharacterEnum::Hotei), Coordinate(7, 8));
    // Slot 0 is a valid slot without a record: it reads as empty, with the first day of year 1 as
    // its date. Slot 6 is out of range and throws.
    EXPECT_TRUE(slots.LoadSaveData(0).IsEmpty());
    EXPECT_EQ(slots.LoadDateTime(0), MakeLocalDateTime(1, 1, 1, 0, 0, 0));
    EXPECT_THROW(slots.LoadSaveData(6), std::out_of_range);

    slots.SetDataSlot(0, saved);
    // `saved.Hp` was set to 1 after `Construct`, so the new slot shows 1 while slot 3 kept its
    // earlier copy.
    EXPECT_EQ(slots.LoadHp(0), Hp(1));
    EXPECT_EQ(slots.SetDataSlotCalls.Count(), 1u);
}

}  // namespace
}  // namespace vt

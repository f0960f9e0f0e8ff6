/*
 * Checks how an EventEntity keeps the story's progress: events done per GameDate, the reachable
 * set, the ending candidates and the run state of an event. The tests change an entity through its
 * methods, then compare its getters with what its streams delivered. StreamRecorder and
 * subscriptions are attached before the calls they observe. Reload replaces the story data
 * silently but leaves a running event and its cancellation alone, so the last tests mix reloads
 * with a live token and open recorders.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "StreamRecorder.hpp"
#include "domain/IReloadable.hpp"
#include "domain/entities/EventEntity.hpp"
#include "log/Log.hpp"

namespace vt {
namespace {

using testing::StreamRecorder;
using Dated = std::pair<GameDate, EventKey>;

// A reload source of an unrelated class, to show that Reload looks at the dynamic type behind the
// IReloadable pointer before copying.
class OtherReloadable final : public IReloadable {
public:
    void Reload(const IReloadable*) override {}
};

TEST(EventEntity, StartsWithTwelveEmptyDaysAndNothingRunning) {
    const EventEntity entity;
    ASSERT_EQ(entity.EventMap().size(), 12u);
    for (std::int32_t month = 0; month < 12; ++month) {
        // at() throws on a missing key, so this also proves that the twelve keys are exactly the
        // values 0 to 11.
        EXPECT_TRUE(entity.EventMap().at(GameDate(month)).empty());
    }
    EXPECT_TRUE(entity.ReachableEvents().empty());
    EXPECT_TRUE(entity.EndingCharacter().empty());
    EXPECT_FALSE(entity.IsExecuting());
    EXPECT_FALSE(entity.FromEventList());
}

TEST(EventEntity, ARecordLackingDaysIsCompletedWithEmptyOnes) {
    log::Capture capture;
    // One of twelve days is given, so eleven are filled in and eleven warnings are logged. The
    // doubled Ebisu collapses because the candidates are held as a set.
    const EventEntity entity({{GameDate::Yayoi, {EventKey::G_OPENING, EventKey::D_GOCHISO}}},
                             {CharacterEnum::Ebisu, CharacterEnum::Ebisu, CharacterEnum::Hotei});
    ASSERT_EQ(entity.EventMap().size(), 12u);
    EXPECT_EQ(entity.EventMap().at(GameDate::Yayoi),
              (std::vector<EventKey>{EventKey::G_OPENING, EventKey::D_GOCHISO}));
    EXPECT_TRUE(entity.EventMap().at(GameDate::Shiwasu).empty());
    EXPECT_EQ(entity.EndingCharacter(),
              (std::set<CharacterEnum>{CharacterEnum::Ebisu, CharacterEnum::Hotei}));
    EXPECT_EQ(capture.Count(log::Severity::Warning), 11);
}

TEST(EventEntity, AnEventIsRecordedOnceOnTheFirstDayItWasDone) {
    EventEntity entity;
    StreamRecorder<Dated> added(entity.AddEventObservable());

    entity.AddToMap(GameDate::Mutsuki, EventKey::D_CHUSAN);
    // The same event on a later day is dropped from both the map and the stream, so Yayoi ends up
    // holding just E_TSURUMONO.
    entity.AddToMap(GameDate::Yayoi, EventKey::D_CHUSAN);
    entity.AddToMap(GameDate::Yayoi, EventKey::E_TSURUMONO);

    EXPECT_EQ(entity.EventMap().at(GameDate::Mutsuki), std::vector<EventKey>{EventKey::D_CHUSAN});
    EXPECT_EQ(entity.EventMap().at(GameDate::Yayoi), std::vector<EventKey>{EventKey::E_TSURUMONO});
    EXPECT_EQ(added.items, (std::vector<Dated>{{GameDate::Mutsuki, EventKey::D_CHUSAN},
                                               {GameDate::Yayoi, EventKey::E_TSURUMONO}}));
}

TEST(EventEntity, EachStartGetsItsOwnCancellation) {
    EventEntity entity;
    StreamRecorder<rx::Unit> started(entity.IsExecutingObservable());

    entity.StartEvent();
    // The token has to be fetched before the next start, because CancellationDisposable() then
    // refers to a new source. Cancelling after the second StartEvent therefore reaches secondToken
    // and leaves firstToken untouched.
    const tasks::CancellationToken firstToken = entity.CancellationDisposable().Token();
    entity.StartEventLog();
    entity.StartEvent();
    const tasks::CancellationToken secondToken = entity.CancellationDisposable().Token();
    entity.CancellationDisposable().Cancel();

    EXPECT_TRUE(secondToken.IsCancellationRequested());
    EXPECT_FALSE(firstToken.IsCancellationRequested());
    // Three start calls produce two notifications. The event-list flag is true after the last
    // StartEvent, and FinishEvent clears it together with the executing flag.
    EXPECT_EQ(started.items.size(), 2u);
    EXPECT_TRUE(entity.IsExecuting());
    EXPECT_TRUE(entity.FromEventList());

    entity.FinishEvent();
    EXPECT_FALSE(entity.IsExecuting());
    EXPECT_FALSE(entity.FromEventList());
}

TEST(EventEntity, RefreshEmptiesTheReachableSetBeforeItIsHeard) {
    EventEntity entity;
    entity.SetReachable(EventKey::D_KURIYA);
    entity.SetReachable(EventKey::E_TOKKUN);
    std::vector<std::size_t> seen;
    // The callback reads the set while the notification is being delivered. A recorded size of 0
    // rather than 2 proves that the clearing comes before the publishing.
    auto subscription = entity.RefreshReachableObservable().Subscribe(
        [&] { seen.push_back(entity.ReachableEvents().size()); });
    entity.RefreshReachable();
    EXPECT_EQ(seen, std::vector<std::size_t>{0});
}

TEST(EventEntity, TheChosenEndingIsTheOnlyCandidateLeft) {
    struct Case {
        std::optional<CharacterEnum> chosen;
        std::set<CharacterEnum> left;
    };
    // Daikoku and Ebisu qualify in each round. Choosing Ebisu drops Daikoku, while no choice, or a
    // choice outside the set, leaves it empty.
    for (const Case& c : {Case{CharacterEnum::Ebisu, {CharacterEnum::Ebisu}},
                          Case{std::nullopt, {}},
                          // Someone who never qualified cannot be chosen.
                          Case{CharacterEnum::Hotei, {}}}) {
        EventEntity entity;
        entity.AddEndingCharacter(CharacterEnum::Daikoku);
        entity.AddEndingCharacter(CharacterEnum::Ebisu);
        entity.KeepOnlyEndingCharacter(c.chosen);
        EXPECT_EQ(entity.EndingCharacter(), c.left);
    }
}

TEST(EventEntity, ReloadCopiesTheStoryStateAndNothingElse) {
    EventEntity entity;
    entity.AddToMap(GameDate::Kisaragi, EventKey::D_FUZAI);
    entity.SetReachable(EventKey::D_FUZAI);
    entity.AddEndingCharacter(CharacterEnum::Daikoku);
    // The target counts 3 and the source 5, yet the count is 0 after the reload: it is reset,
    // neither kept nor copied.
    entity.SetIncrementedDateCount(3);
    entity.StartEvent();
    const tasks::CancellationToken running = entity.CancellationDisposable().Token();

    auto source = std::make_unique<EventEntity>(
        EventEntity::EventMapType{{GameDate::Uduki, {EventKey::E_TOKKUN}}},
        std::vector<CharacterEnum>{CharacterEnum::Benten});
    source->SetReachable(EventKey::E_ZENYA);
    source->SetIncrementedDateCount(5);

    // Both recorders are attached before Reload, so an addition or refresh published by it would
    // show up in them.
    StreamRecorder<Dated> added(entity.AddEventObservable());
    StreamRecorder<rx::Unit> refreshed(entity.RefreshReachableObservable());
    entity.Reload(source.get());
    source.reset();  // nothing is kept of the source

    ASSERT_EQ(entity.EventMap().size(), 12u);
    EXPECT_EQ(entity.EventMap().at(GameDate::Uduki), std::vector<EventKey>{EventKey::E_TOKKUN});
    EXPECT_TRUE(entity.EventMap().at(GameDate::Kisaragi).empty());
    EXPECT_EQ(entity.ReachableEvents(), std::set<EventKey>{EventKey::E_ZENYA});
    EXPECT_EQ(entity.EndingCharacter(), std::set<CharacterEnum>{CharacterEnum::Benten});
    EXPECT_EQ(entity.IncrementedDateCount(), 0);
    EXPECT_TRUE(entity.IsExecuting());
    entity.CancellationDisposable().Cancel();
    EXPECT_TRUE(running.IsCancellationRequested());  // the running event's handle stays
    EXPECT_TRUE(added.items.empty());
    EXPECT_TRUE(refreshed.items.empty());

    // The event recorded on Kisaragi before the reload may be recorded again.
    entity.AddToMap(GameDate::Haduki, EventKey::D_FUZAI);
    // The once-only rule follows the reloaded map, which no longer holds D_FUZAI. This is the
    // first item since the recorder was attached, as the reload itself added none.
    EXPECT_EQ(added.items.size(), 1u);
}

TEST(EventEntity, ReloadIgnoresNullOtherClassesAndItself) {
    EventEntity entity;
    entity.AddToMap(GameDate::Kisaragi, EventKey::D_FUZAI);
    entity.SetReachable(EventKey::D_FUZAI);
    entity.SetIncrementedDateCount(2);
    const OtherReloadable other;

    entity.Reload(nullptr);
    entity.Reload(&other);
    // Copying an entity onto itself would leave the map and the reachable set looking the same.
    // The count gives it away: a reload that went through would have set it to 0 instead of
    // leaving 2.
    entity.Reload(&entity);

    EXPECT_EQ(entity.EventMap().at(GameDate::Kisaragi), std::vector<EventKey>{EventKey::D_FUZAI});
    EXPECT_EQ(entity.ReachableEvents(), std::set<EventKey>{EventKey::D_FUZAI});
    EXPECT_EQ(entity.IncrementedDateCount(), 2);
}

}  // namespace
}  // namespace vt

// Headless playthroughs of a story event from its trigger to the resume of
// play: the judge of a daily scene ignites the event on a tick of the clock and
// the runner plays it, with the event records beside them as in the game.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EventWorld.hpp"
#include "JudgeWorld.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/Interest.hpp"
#include "rx/CompositeDisposable.hpp"
#include "support/repositories/FakePositionRepository.hpp"
#include "usecases/event/EventUseCase.hpp"
#include "usecases/event/JudgeEventsConditionUseCase.hpp"
#include "usecases/event/SendEventDataUseCase.hpp"

namespace vt {
namespace {

using namespace std::chrono_literals;
using testing::ContentRow;
using testing::EventWorld;
using testing::JudgeWorld;

using Keys = std::vector<EventKey>;
using Names = std::vector<std::string>;

// The event world of the runner with what a daily scene adds: the characters'
// schedule and a judge, built when a daily scene starts and disposed when it
// goes, as the `Daily` scene does in the game. Every event starts closed (its
// month window never opens); a test opens the ones it is about.
class Playthrough {
public:
    Playthrough()
        : _eventRecord(std::make_shared<EventUseCase>(world.event, world.saveData)),
          _push(std::make_shared<SendEventDataUseCase>(world.chat, world.event, world.player,
                                                       world.saveData, world.time, world.advData)) {
        _eventRecord->Initialize();
        _push->Initialize();
        for (const auto& member : EnumMembers<CharacterEnum>()) {
            if (member.value != CharacterEnum::Player) {
                positions->Scenes[member.value] = SceneName::Cafeteria;
            }
        }
        positions->Ready = true;
        for (const auto& member : EnumMembers<EventKey>()) {
            world.conditions->Rows[member.value] = JudgeWorld::NeverRow();
        }
        // Every ignition, in the order the story announces them.
        for (const auto& [key, ignition] : world.story->IgniteObservables()) {
            ignition.Subscribe([this](const EventKey& ignited) { ignitions.push_back(ignited); })
                .AddTo(_listeners);
        }
    }
    ~Playthrough() {
        EndDailyScene();
        _listeners.Dispose();
        _eventRecord->Dispose();
        _push->Dispose();
    }
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;

    // An event that may start at any time of any day, anywhere, on the clock,
    // and that leads from the `Deck` to the `Corridor`.
    void Open(EventKey key) {
        world.conditions->Rows[key] = JudgeWorld::Row{};
        world.contents->Rows[key] = ContentRow(SceneName::Deck, SceneName::Corridor);
    }

    // A daily scene starts: its judge sets up (the tables are ready, so within
    // the call). Returns how many events got a clock trigger.
    std::size_t StartDailyScene() {
        const std::size_t before = world.time->TimeReactiveProperty().ObserverCount();
        judge = std::make_shared<JudgeEventsConditionUseCase>(
            world.characters, world.chat, world.event, world.player, world.relationship,
            world.scene, world.story, world.time, world.weather, world.advData, world.conditions,
            world.contents, positions, world.scenes, world.scheduler);
        judge->Initialize();
        EXPECT_TRUE(judge->IsSetUp());
        return world.time->TimeReactiveProperty().ObserverCount() - before;
    }
    void EndDailyScene() {
        if (judge) {
            judge->Dispose();
            judge.reset();
        }
    }

    // One tick of the running clock: a minute.
    void Tick() { world.scheduler.Advance(1s); }

    EventWorld world;
    std::shared_ptr<fakes::FakePositionRepository> positions =
        std::make_shared<fakes::FakePositionRepository>();
    std::shared_ptr<JudgeEventsConditionUseCase> judge;
    Keys ignitions;

private:
    std::shared_ptr<EventUseCase> _eventRecord;
    std::shared_ptr<SendEventDataUseCase> _push;
    rx::CompositeDisposable _listeners;
};

TEST(JudgeAndRunEvent, AClockEventRunsToTheResumeAndNeverStartsAgain) {
    Playthrough play;
    EventWorld& world = play.world;
    world.SetClock(GameDate::Uduki, GameTime(23, 58));
    play.Open(EventKey::D_GOCHISO);
    const std::size_t clockTriggers = play.StartDailyScene();
    EXPECT_TRUE(play.ignitions.empty());  // the time of the set-up is no trigger
    ASSERT_TRUE(world.IsPlayRunning());

    // The tick to 23:59 fulfils the conditions: the judge ignites the event and
    // the runner takes it at once.
    const std::size_t pushes = world.advData->SendDataCalls.Count();
    play.Tick();
    EXPECT_EQ(play.ignitions, Keys{EventKey::D_GOCHISO});
    EXPECT_FALSE(world.IsPlayRunning());
    EXPECT_EQ(world.scene->BaseScene(), SceneName::Event);

    // The stage moves to the event's first room; slot 0 is saved and the
    // scenario plays with fresh parameters.
    world.Settle();
    play.EndDailyScene();  // the `Daily` scene has gone
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "Deck", "Event"}));
    EXPECT_EQ(world.scene->FieldScene(), SceneName::Deck);
    EXPECT_EQ(world.savedSlots, std::vector<std::int32_t>{0});
    EXPECT_EQ(world.saveData->EventSaveData.EventKey, EventKey::D_GOCHISO);
    EXPECT_TRUE(world.event->IsExecuting());
    EXPECT_GT(world.advData->SendDataCalls.Count(), pushes);
    EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.All(), Keys{EventKey::D_GOCHISO});
    EXPECT_FALSE(world.IsPlayRunning());

    // The scenario runs past midnight; the event still belongs to its first day.
    world.time->TimeIncrement(GameTime(0, 20));
    ASSERT_EQ(world.time->DateReactiveProperty().Value(), GameDate(4));
    world.eventPresenter->PlayAsyncCalls.Complete();
    world.Settle();
    EXPECT_EQ(world.DoneOn(3), Keys{EventKey::D_GOCHISO});
    EXPECT_TRUE(world.DoneOn(4).empty());
    EXPECT_EQ(world.saveData->ExecutedEventMap.at(3), Keys{EventKey::D_GOCHISO});
    EXPECT_TRUE(world.saveData->ExecutedEventMap.at(4).empty());
    EXPECT_FALSE(world.event->IsExecuting());
    EXPECT_FALSE(world.runner->IsBusy());

    // Back in daily mode in the event's last room, and play runs again.
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "Corridor", "Daily"}));
    EXPECT_EQ(world.scene->BaseScene(), SceneName::Daily);
    EXPECT_EQ(world.scene->FieldScene(), SceneName::Corridor);
    ASSERT_TRUE(world.IsPlayRunning());

    // The judge of the new daily scene gives the done event no trigger, so
    // however long the clock runs it never starts again.
    EXPECT_EQ(play.StartDailyScene(), clockTriggers - 1);
    const GameTime before = world.time->TimeReactiveProperty().Value();
    for (int minute = 0; minute < 3; ++minute) {
        play.Tick();
    }
    EXPECT_EQ(world.time->TimeReactiveProperty().Value(), before + GameTime(0, 3));
    EXPECT_EQ(play.ignitions, Keys{EventKey::D_GOCHISO});
    EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.Count(), 1u);
    EXPECT_EQ(world.savedSlots, std::vector<std::int32_t>{0});
    EXPECT_EQ(world.scene->BaseScene(), SceneName::Daily);
}

TEST(JudgeAndRunEvent, OfTwoEventsOnOneTickOnlyTheFirstInJudgingOrderRuns) {
    Playthrough play;
    EventWorld& world = play.world;
    world.SetClock(GameDate::Uduki, GameTime(10, 0));
    // Ebisu is ranked above Daikoku, so Ebisu's event is judged first.
    world.relationship->Up(CharacterEnum::Ebisu, Interest(50));
    world.relationship->Up(CharacterEnum::Daikoku, Interest(40));
    play.Open(EventKey::D_GOCHISO);
    play.Open(EventKey::E_TSURUMONO);
    play.StartDailyScene();

    play.Tick();
    world.Settle();
    play.EndDailyScene();
    EXPECT_EQ(play.ignitions, Keys{EventKey::E_TSURUMONO});
    ASSERT_TRUE(world.event->IsExecuting());
    EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.All(), Keys{EventKey::E_TSURUMONO});

    // An ignition while the event plays is ignored: no fade, no save, no scenario.
    const std::size_t fades = world.fades->TransitionAsyncCalls.Count();
    world.story->Ignite(EventKey::D_GOCHISO);
    world.Settle();
    EXPECT_EQ(world.fades->TransitionAsyncCalls.Count(), fades);
    EXPECT_EQ(world.savedSlots, std::vector<std::int32_t>{0});
    EXPECT_EQ(world.saveData->EventSaveData.EventKey, EventKey::E_TSURUMONO);
    EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.All(), Keys{EventKey::E_TSURUMONO});
    EXPECT_EQ(world.scenes->Names(), (Names{"Common", "Scenario", "Deck", "Event"}));

    world.eventPresenter->PlayAsyncCalls.Complete();
    world.Settle();
    EXPECT_EQ(world.DoneOn(3), Keys{EventKey::E_TSURUMONO});
    ASSERT_EQ(world.scene->BaseScene(), SceneName::Daily);
    ASSERT_TRUE(world.IsPlayRunning());

    // The event that lost the tick is not done, so a later daily scene starts it.
    play.StartDailyScene();
    play.Tick();
    world.Settle();
    // The ignored ignition, then the judge's.
    EXPECT_EQ(play.ignitions,
              (Keys{EventKey::E_TSURUMONO, EventKey::D_GOCHISO, EventKey::D_GOCHISO}));
    EXPECT_EQ(world.eventPresenter->PlayAsyncCalls.All(),
              (Keys{EventKey::E_TSURUMONO, EventKey::D_GOCHISO}));
    EXPECT_EQ(world.savedSlots, (std::vector<std::int32_t>{0, 0}));
}

}  // namespace
}  // namespace vt

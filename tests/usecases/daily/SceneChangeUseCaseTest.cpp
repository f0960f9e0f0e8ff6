// The room change of free play: from a door to the new room loaded with the
// daily scene, the resume, the arrival point and the fade; the auto-save of
// slot 2 at a door; and room changes during a story event.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DailyWorld.hpp"
#include "domain/Coordinate.hpp"
#include "domain/GameField.hpp"
#include "usecases/daily/InputReceiver.hpp"
#include "usecases/daily/SceneChangeUseCase.hpp"
#include "usecases/save/AutoSaveUseCase.hpp"

namespace vt {
namespace {

using testing::DailyWorld;
using Names = std::vector<std::string>;

// Joins the room change and the auto-save on one world, as both react to the player's move, and
// notes the slots saved and the arrival points.
struct RoomChange {
    explicit RoomChange(SceneName room = SceneName::Corridor) : world(room) {
        change = std::make_shared<SceneChangeUseCase>(world.signalBus, world.player, world.scene,
                                                      world.transit, world.fades, world.scheduler);
        autoSave =
            std::make_shared<AutoSaveUseCase>(world.player, world.scene, world.saveController);
        change->Initialize();
        autoSave->Initialize();
        subscriptions.push_back(world.saveController->SaveObservable().Subscribe(
            [this](const std::int32_t& slot) { slots.push_back(slot); }));
        subscriptions.push_back(world.player->QuickMoveObservable().Subscribe(
            [this](const Coordinate& point) { arrivals.push_back(point); }));
    }
    // Ends both listeners, the later one first, while the world they listen to still exists.
    ~RoomChange() {
        autoSave->Dispose();
        change->Dispose();
    }
    // Enough frames for the wait, the scene loads and the fade to run to their end.
    void Settle() { world.Frames(30); }

    DailyWorld world;
    std::shared_ptr<SceneChangeUseCase> change;
    std::shared_ptr<AutoSaveUseCase> autoSave;
    std::vector<rx::Subscription> subscriptions;
    std::vector<std::int32_t> slots;
    std::vector<Coordinate> arrivals;
};

TEST(SceneChangeUseCase, ADoorChangeLoadsTheRoomResumesAndFadesBackIn) {
    RoomChange room;
    // ChangeScene is the way through a door and asks for a save; Transit, used further down, moves
    // the player without one.
    room.world.player->ChangeScene(SceneName::Deck);
    // Before the door returns: the pause and the save of slot 2.
    EXPECT_EQ(room.world.pauseCount, 1);
    EXPECT_EQ(room.slots, std::vector<std::int32_t>{2});

    // Still inside the wait that follows the pause: the old room must stay loaded, since an event
    // may yet take over.
    room.world.Milliseconds(50);
    EXPECT_EQ(room.world.scenes->Names(), (Names{"Common", "Scenario", "Corridor", "Daily"}));
    room.Settle();
    EXPECT_EQ(room.world.scenes->Names(), (Names{"Common", "Scenario", "Deck", "Daily"}));
    EXPECT_EQ(room.world.resumeCount, 1);
    EXPECT_EQ(room.world.player->GameField().SceneName(), SceneName::Deck);
    EXPECT_EQ(room.arrivals.size(), 1u);
    ASSERT_EQ(room.world.fades->TransitionAsyncCalls.Count(), 1u);
    // Only the uncovering belongs to the room change. Covering the screen is done by the door
    // sequence before it.
    EXPECT_EQ(room.world.fades->TransitionAsyncCalls.Last(), Fade::Out);
    // Checked again after loading: the reloaded daily scene must not cause a second save.
    EXPECT_EQ(room.slots, std::vector<std::int32_t>{2});
}

// The change looks at the base scene again once its wait is over. Finding Event there, it leaves
// the old room, the pause and the screen to the event.
TEST(SceneChangeUseCase, AnEventIgnitingOnTheEntryStopsTheChangeAfterItsPause) {
    RoomChange room;
    // The event the entry ignited switches the base scene within the wait.
    room.world.player->ChangeScene(SceneName::Deck);
    room.world.Milliseconds(50);
    room.world.scene->ChangeBaseScene(SceneName::Event);
    room.Settle();
    EXPECT_EQ(room.world.pauseCount, 1);
    EXPECT_EQ(room.world.resumeCount, 0);
    EXPECT_TRUE(room.arrivals.empty());
    EXPECT_EQ(room.world.scenes->Names(), (Names{"Common", "Scenario", "Corridor", "Daily"}));
    // The door's save was asked for before the event took over.
    EXPECT_EQ(room.slots, std::vector<std::int32_t>{2});
}

// Here the event is already running when the room changes, so not even the wait leads to a load.
// Play stays paused for the event.
TEST(SceneChangeUseCase, ARoomChangeDuringAnEventOnlyPausesAndSavesNothing) {
    RoomChange room;
    room.world.scene->ChangeBaseScene(SceneName::Event);
    room.world.player->Transit(SceneName::Cockpit);
    room.Settle();
    EXPECT_EQ(room.world.pauseCount, 1);
    EXPECT_EQ(room.world.resumeCount, 0);
    EXPECT_TRUE(room.arrivals.empty());
    EXPECT_TRUE(room.slots.empty());
    EXPECT_TRUE(room.world.fades->TransitionAsyncCalls.Empty());
}

// The same load and resume as through a door, but slot 2 is left alone.
TEST(SceneChangeUseCase, ARoomChangeByTheRulesInFreePlayLoadsTheRoomWithoutASave) {
    RoomChange room;
    room.world.player->Transit(SceneName::PlayersRoom);
    room.Settle();
    EXPECT_EQ(room.world.scenes->Names(), (Names{"Common", "Scenario", "PlayersRoom", "Daily"}));
    EXPECT_EQ(room.world.resumeCount, 1);
    EXPECT_TRUE(room.slots.empty());
}

// Runs the receiver and the room change together: the tap covers the screen and enters the room,
// and that entry sets off the save, the load, the resume and the uncovering.
TEST(SceneChangeUseCase, ATapOnAnOpenDoorEndsInTheNewRoomWithSlotTwoSaved) {
    RoomChange room(SceneName::Corridor);
    auto input = std::make_shared<InputReceiver>(
        room.world.signalBus, room.world.audio, room.world.characters, room.world.chat,
        room.world.event, room.world.player, room.world.scene, room.world.time, room.world.weather,
        room.world.playerController, room.world.roomLock, room.world.triggers, room.world.fades,
        room.world.positions, room.world.scheduler);
    input->Initialize();
    // Starts from running play. This resume is counted too, so the counter goes back to zero and
    // the 1 expected below is the door's own.
    room.world.signalBus->Fire<ResumeSignal>();
    room.world.resumeCount = 0;

    room.world.triggers->NextSceneSubject.OnNext(SceneName::Cafeteria);
    room.Settle();
    input->Dispose();
    EXPECT_EQ(room.world.scenes->Names(), (Names{"Common", "Scenario", "Cafeteria", "Daily"}));
    EXPECT_EQ(room.world.player->GameField().SceneName(), SceneName::Cafeteria);
    EXPECT_EQ(room.slots, std::vector<std::int32_t>{2});
    EXPECT_EQ(room.world.resumeCount, 1);
    // Fade::In comes from the receiver and Fade::Out from the room change, in that order.
    EXPECT_EQ(room.world.fades->TransitionAsyncCalls.All(),
              (std::vector<Fade>{Fade::In, Fade::Out}));
    // Both the door and the room change pause play, yet the single resume must set the clock going
    // again.
    EXPECT_FALSE(room.world.time->IsPaused());
}

}  // namespace
}  // namespace vt

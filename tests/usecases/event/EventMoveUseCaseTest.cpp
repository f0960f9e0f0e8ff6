// The people of the event stage: the first draw, the player's and the
// characters' "_position" commands, and what the save record and the event
// snapshot hold after each.

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "StageWorld.hpp"
#include "log/Log.hpp"

namespace vt {
namespace {

using C = CharacterEnum;
using E = OverrideSceneExpired;
using testing::StageWorld;

// The constructor only chooses how the fake calls complete. Each test calls BuildStage itself,
// after it has placed characters or switched a call to complete later, because the first draw
// already uses those settings.
class EventMoveUseCaseTest : public ::testing::Test {
protected:
    // Every figure arrives at once unless a test says otherwise.
    EventMoveUseCaseTest() {
        world.positions->MoveAsyncCalls.CompleteAtOnce();
        world.positions->MovePlayerAsyncCalls.CompleteAtOnce();
        world.positions->ChangePlayerDirectionAsyncCalls.CompleteAtOnce();
        // This call hands back a point, so a value has to be given. The origin differs from the
        // points the camera test places the player at, which lets that test tell the two apart in
        // the snapshot.
        world.camera->ChangeTargetAsyncCalls.CompleteAtOnce(engine::Vector2{0, 0});
    }

    // Returns a reference into the live save record, so each call sees what has been written up to
    // that moment.
    const EventSaveData& Snapshot() const { return world.saveData->EventSaveData; }

    StageWorld world{SceneName::Cafeteria};
};

// Characters are put in place before the stage exists, so the draw has to read where they stand
// rather than react to a command. Benten is the positive case and Hotei, in another room, the
// negative one.
TEST_F(EventMoveUseCaseTest, FirstDrawShowsExactlyTheCharactersOfTheStageRoomWhereTheyStand) {
    world.Character(C::Benten)
        ->TransitAsync(SceneName::Cafeteria, Coordinate(2, 3), Direction::Left, false)
        .Forget();
    world.Character(C::Hotei)
        ->TransitAsync(SceneName::Deck, Coordinate(5, 5), Direction::Back, false)
        .Forget();
    world.BuildStage();

    EXPECT_EQ(world.saveData->GameFieldEnum, SceneName::Cafeteria);
    // The draw makes one call for each of seven characters, including those that are not in the
    // room: they are told to hide. The count is asserted first so that the loop below cannot pass
    // on an empty list.
    ASSERT_EQ(world.positions->TransitCalls.Count(), 7U);
    for (const auto& [character, shown] : world.positions->TransitCalls.All()) {
        EXPECT_EQ(shown, character == C::Benten) << EnumName(character);
    }
    // Benten is third in the draw order, hence index 2. The duration of 0 makes it a jump, not a
    // walk.
    EXPECT_EQ(world.positions->MoveAsyncCalls.At(2),
              std::make_tuple(C::Benten, Coordinate(2, 3), 0.0f));
    EXPECT_EQ(world.positions->ChangeDirectionCalls.At(2),
              std::make_tuple(C::Benten, Direction::Left));
}

// The record is written twice: when the command arrives and again when each animation ends. Both
// calls are held open here so that the two writes can be seen separately.
TEST_F(EventMoveUseCaseTest, PlayerPositionCommandRecordsAtOnceAndAgainWhenTheWalkAndTurnEnd) {
    world.positions->MovePlayerAsyncCalls.CompleteLater();
    world.positions->ChangePlayerDirectionAsyncCalls.CompleteLater();
    world.BuildStage();

    world.commandChangePosition->ChangePosition(C::Player, Coordinate(4, -1),
                                                Direction::Type::Right, SceneName::Deck, 2.0f);
    EXPECT_EQ(world.saveData->Coordinate, (engine::Vector2{4, -1}));
    EXPECT_EQ(world.saveData->Direction, Direction::Type::Right);
    ASSERT_EQ(world.positions->MovePlayerAsyncCalls.Count(), 1U);
    EXPECT_EQ(world.positions->MovePlayerAsyncCalls.Last(),
              std::make_tuple(Coordinate(4, -1), 2.0f));
    // The walk is still pending at this point, so the turn is started alongside it and does not
    // wait for the arrival.
    EXPECT_EQ(world.positions->ChangePlayerDirectionAsyncCalls.Last(), Direction::Right);
    EXPECT_EQ(world.scene->FieldScene(), SceneName::Cafeteria)
        << "the command's room is not the player's";

    // Something else wrote the fields meanwhile: the ends of the animations win.
    world.saveData->Coordinate = {0, 0};
    // Both fields are spoilt before either animation ends, so the old values can only come back
    // through the writes made on completion.
    world.saveData->Direction = Direction::Type::Empty;
    world.positions->MovePlayerAsyncCalls.Complete();
    world.positions->ChangePlayerDirectionAsyncCalls.Complete();
    EXPECT_EQ(world.saveData->Coordinate, (engine::Vector2{4, -1}));
    EXPECT_EQ(world.saveData->Direction, Direction::Type::Right);
}

// Only a walk that succeeds writes the coordinate a second time. The failure must not pass for an
// arrival.
TEST_F(EventMoveUseCaseTest, WalkThatFailsLeavesTheRecordAsTheCommandSetIt) {
    world.positions->MovePlayerAsyncCalls.CompleteLater();
    world.BuildStage();
    world.commandChangePosition->ChangePosition(C::Player, Coordinate(4, -1),
                                                Direction::Type::Empty, SceneName::Common, 1.0f);
    // A marker that differs from the target (4, -1): if the failure path wrote the target, the
    // check below would see it.
    world.saveData->Coordinate = {9, 9};
    log::Capture capture;
    world.positions->MovePlayerAsyncCalls.Fail(
        std::make_exception_ptr(std::runtime_error("no path")));
    EXPECT_EQ(world.saveData->Coordinate, (engine::Vector2{9, 9}));
}

// The first placement teleports the player, moves the camera with duration 0 and fills both the
// save record and the snapshot's camera point. The second placement updates the record to (6, 6)
// but leaves the camera point at (1, 2).
TEST_F(EventMoveUseCaseTest, FirstPlacementOfThePlayerSetsTheCameraLaterOnesDoNot) {
    world.BuildStage();
    world.player->SetPosition(Coordinate(1, 2), Direction::Back);
    EXPECT_EQ(world.positions->TeleportPlayerCalls.All(),
              std::vector<Coordinate>{Coordinate(1, 2)});
    EXPECT_EQ(world.camera->ChangeTargetAsyncCalls.Last(), std::make_tuple(C::Player, 0.0f));
    EXPECT_EQ(world.saveData->Coordinate, (engine::Vector2{1, 2}));
    EXPECT_EQ(Snapshot().CameraPosition, (engine::Vector2{1, 2}));
    EXPECT_EQ(world.saveData->Direction, Direction::Type::Back);

    world.player->SetPosition(Coordinate(6, 6), Direction::Front);
    EXPECT_EQ(world.saveData->Coordinate, (engine::Vector2{6, 6}));
    EXPECT_EQ(Snapshot().CameraPosition, (engine::Vector2{1, 2}));
}

// With the camera call held open, the coordinate stays at its initial (0, 0). The write follows
// the completion, so a camera that never finishes would leave the placement unrecorded.
TEST_F(EventMoveUseCaseTest, PlacementIsRecordedOnlyOnceTheCameraIsOnThePlayer) {
    world.camera->ChangeTargetAsyncCalls.CompleteLater();
    world.BuildStage();
    world.player->SetPosition(Coordinate(1, 2), Direction::Back);
    EXPECT_EQ(world.saveData->Coordinate, (engine::Vector2{0, 0}));
    // The camera answers with a point of its own, (8, 8), to show that the answer is not what gets
    // stored.
    world.camera->ChangeTargetAsyncCalls.Complete(engine::Vector2{8, 8});
    EXPECT_EQ(world.saveData->Coordinate, (engine::Vector2{1, 2}));
    EXPECT_EQ(Snapshot().CameraPosition, (engine::Vector2{1, 2}))
        << "the player's point, not the camera's";
}

// One command and its expected outcome. A target of Common means a walk with no change of room,
// and shown is then not checked. The override scene is used only when the override is not
// Disabled.
struct CharacterMoveCase {
    const char* name;
    SceneName to;
    E override;
    SceneName overrideScene;
    bool shown;
    SceneName recordedScene;
    E overrideAfter;
};

// A command into the stage room lifts a Day or None override, but not an EndOfEvent one. So Ebisu,
// held in Scenario until the event's end and sent to Cafeteria, stays hidden and is recorded in
// Scenario, while the new position and facing are still stored.
TEST_F(EventMoveUseCaseTest, CharacterPositionCommandWalksPlacesOrSendsAwayAndIsRecorded) {
    const CharacterMoveCase cases[] = {
        {"a walk within the stage room", SceneName::Common, E::Disabled, SceneName::Common, true,
         SceneName::Cafeteria, E::Disabled},
        {"into the stage room", SceneName::Cafeteria, E::Disabled, SceneName::Common, true,
         SceneName::Cafeteria, E::Disabled},
        {"into the stage room ends a day's absence", SceneName::Cafeteria, E::Day,
         SceneName::Scenario, true, SceneName::Cafeteria, E::Disabled},
        {"into the stage room ends a lasting absence", SceneName::Cafeteria, E::None,
         SceneName::Scenario, true, SceneName::Cafeteria, E::Disabled},
        {"an absence until the event's end holds", SceneName::Cafeteria, E::EndOfEvent,
         SceneName::Scenario, false, SceneName::Scenario, E::EndOfEvent},
        {"held in the stage room until the event's end", SceneName::Cafeteria, E::EndOfEvent,
         SceneName::Cafeteria, true, SceneName::Cafeteria, E::EndOfEvent},
        {"into another room", SceneName::Deck, E::Disabled, SceneName::Common, false,
         SceneName::Deck, E::Disabled},
    };
    for (const CharacterMoveCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A fresh stage for each row, so no override or recorded call carries over. It is not the
        // fixture's world, so the completion mode has to be set again.
        StageWorld stage{SceneName::Cafeteria};
        stage.positions->MoveAsyncCalls.CompleteAtOnce();
        const auto ebisu = stage.Character(C::Ebisu);
        ebisu->TransitAsync(SceneName::Cafeteria, Coordinate(0, 0), Direction::Front, false)
            .Forget();
        // The override has to be in place before the stage is built, so that the draw already
        // finds it.
        if (row.override != E::Disabled) {
            ebisu->OverrideField(row.overrideScene, row.override);
        }
        stage.BuildStage();
        // Drops the calls made by the first draw; otherwise the check that a walk changes no room
        // would find them.
        stage.positions->TransitCalls.Clear();

        stage.commandChangePosition->ChangePosition(C::Ebisu, Coordinate(3, -2),
                                                    Direction::Type::Left, row.to, 1.0f);
        stage.Frames(10);  // the 0.1 s before a character placed in the room is shown

        const EventSaveData& snapshot = stage.saveData->EventSaveData;
        EXPECT_EQ(snapshot.CharacterScenes.at(C::Ebisu), row.recordedScene);
        // Holds for hidden characters too: the snapshot keeps where they were sent, not only what
        // is on screen.
        EXPECT_EQ(snapshot.CharacterPositions.at(C::Ebisu), (engine::Vector2{3, -2}));
        EXPECT_EQ(snapshot.CharacterDirections.at(C::Ebisu), Direction::Type::Left);
        EXPECT_EQ(ebisu->OverrideStatus(), row.overrideAfter);
        EXPECT_EQ(ebisu->Position(), Coordinate(3, -2));
        if (row.to == SceneName::Common) {
            EXPECT_TRUE(stage.positions->TransitCalls.Empty()) << "a walk changes no room";
            EXPECT_EQ(stage.positions->MoveAsyncCalls.Last(),
                      std::make_tuple(C::Ebisu, Coordinate(3, -2), 1.0f));
        } else {
            ASSERT_FALSE(stage.positions->TransitCalls.Empty());
            EXPECT_EQ(stage.positions->TransitCalls.Last(), std::make_tuple(C::Ebisu, row.shown));
            EXPECT_EQ(stage.positions->MoveAsyncCalls.Last(),
                      std::make_tuple(C::Ebisu, Coordinate(3, -2), 0.0f))
                << "a placement jumps";
        }
        EXPECT_EQ(stage.positions->ChangeDirectionCalls.Last(),
                  std::make_tuple(C::Ebisu, Direction::Left));
    }
}

// Two walks of one character overlap. Each arrival writes its own target, so the later arrival
// overwrites the earlier one. The durations play no part here, because the fake ends a walk only
// when told to.
TEST_F(EventMoveUseCaseTest, LastWalkToArriveIsTheOneTheSnapshotKeeps) {
    world.positions->MoveAsyncCalls.CompleteLater();
    world.BuildStage();
    // The seven placements of the draw arrive first.
    for (int i = 0; i < 7; ++i) {
        // These must be used up first, or the completions below would end placements of the draw
        // instead of Jurojin's two walks.
        world.positions->MoveAsyncCalls.Complete();
    }
    const auto jurojin = world.Character(C::Jurojin);
    jurojin->MoveAsync(Coordinate(1, 1), 2.0f, Direction::Empty).Forget();
    jurojin->MoveAsync(Coordinate(2, 2), 0.5f, Direction::Empty).Forget();
    world.positions->MoveAsyncCalls.Complete();
    world.positions->MoveAsyncCalls.Complete();
    EXPECT_EQ(Snapshot().CharacterPositions.at(C::Jurojin), (engine::Vector2{2, 2}));
}

// A direction is stored by its named type. A vector that matches none of the names becomes Empty
// instead of failing, both for a character's walk and for the player's placement.
TEST_F(EventMoveUseCaseTest, AFacingWithoutANameIsRecordedAsNone) {
    world.BuildStage();
    world.Character(C::Daikoku)->MoveAsync(Coordinate(0, 0), 0.1f, Direction(0, 1)).Forget();
    EXPECT_EQ(Snapshot().CharacterDirections.at(C::Daikoku), Direction::Type::Empty);
    world.player->SetPosition(Coordinate(0, 0), Direction(1, 0));
    EXPECT_EQ(world.saveData->Direction, Direction::Type::Empty);
}

// The world outlives the stage, so commands and overrides can still arrive after disposal. Neither
// may reach the figures any more.
TEST_F(EventMoveUseCaseTest, NothingMovesOnceTheStageIsGone) {
    world.BuildStage();
    world.DisposeStage();
    // The draw left its calls here; without clearing them the final check would fail on those.
    world.positions->TransitCalls.Clear();
    world.commandChangePosition->ChangePosition(C::Player, Coordinate(4, -1),
                                                Direction::Type::Right, SceneName::Common, 2.0f);
    world.Character(C::Benten)->OverrideField(SceneName::Deck, E::Day);
    EXPECT_TRUE(world.positions->MovePlayerAsyncCalls.Empty());
    EXPECT_TRUE(world.positions->TransitCalls.Empty());
}

}  // namespace
}  // namespace vt

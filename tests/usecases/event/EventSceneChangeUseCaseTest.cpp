// The scenario's room change inside an event: the stage moves to the new room
// and is drawn anew there, and the waiting "_scene" command is released on
// every path: success, a failure or cancellation part-way, a name that is no
// room, and a load that ends the event meanwhile.

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "StageWorld.hpp"
#include "log/Log.hpp"

namespace vt {
namespace {

using C = CharacterEnum;
using testing::StageWorld;

// Holds an event stage already built in the cafeteria, so a test only has to issue the room change
// and run frames.
class EventSceneChangeUseCaseTest : public ::testing::Test {
protected:
    EventSceneChangeUseCaseTest() {
        // Movement, turning and camera calls finish immediately; otherwise a stage that waits for
        // them would stall before the script is released. This has to be arranged before
        // BuildStage, which may already make such calls.
        world.positions->MoveAsyncCalls.CompleteAtOnce();
        world.positions->ChangePlayerDirectionAsyncCalls.CompleteAtOnce();
        world.camera->ChangeTargetAsyncCalls.CompleteAtOnce(engine::Vector2{0, 0});
        // This first build is why stagesBuilt reads 1 when no room change went through and 2 after
        // one that did.
        world.BuildStage();
    }

    // Runs frames until the scene list has settled.
    void Settle() { world.Frames(40); }
    std::vector<Fade> Fades() const { return world.fades->TransitionAsyncCalls.All(); }
    // The command's custom input trigger is the sign that lets the waiting script go on.
    bool Released() const { return world.commandChangeScene->IsInputTrigCustom(); }

    StageWorld world{SceneName::Cafeteria};
};

TEST_F(EventSceneChangeUseCaseTest, RoomChangeMovesTheStageDrawsItAnewAndReleasesTheScript) {
    // Hotei is put in the target room beforehand, so the Deck is not empty of characters when the
    // stage is drawn there. Forget drops the task, as nothing here waits for it.
    world.Character(C::Hotei)
        ->TransitAsync(SceneName::Deck, Coordinate(1, 1), Direction::Front, false)
        .Forget();
    world.commandChangeScene->ChangeScene(SceneName::Deck, Coordinate(3, 4), Direction::Type::Left);
    // The player's room changes within the call itself, before any frame has run, while the
    // release has to wait for the new stage.
    EXPECT_EQ(world.player->GameField(), GameField(SceneName::Deck));
    EXPECT_FALSE(Released());

    Settle();
    // The Deck takes the cafeteria's place between Scenario and Event; the other scenes stay
    // loaded.
    EXPECT_EQ(world.scenes->Names(),
              (std::vector<std::string>{"Common", "Scenario", "Deck", "Event"}));
    EXPECT_EQ(world.scene->FieldScene(), SceneName::Deck);
    EXPECT_EQ(world.stagesBuilt, 2) << "the stage's rules were built anew";
    // Fade::In darkens the screen and Fade::Out reveals it, so one of each means that the change
    // happened behind a dark screen.
    EXPECT_EQ(Fades(), (std::vector<Fade>{Fade::In, Fade::Out}));
    // The new stage placed the player with the camera on them.
    EXPECT_EQ(world.positions->TeleportPlayerCalls.Last(), Coordinate(3, 4));
    EXPECT_EQ(world.player->Direction(), Direction::Left);
    EXPECT_EQ(world.saveData->GameFieldEnum, SceneName::Deck);
    EXPECT_EQ(world.saveData->Coordinate, (engine::Vector2{3, 4}));
    EXPECT_EQ(world.saveData->EventSaveData.CameraPosition, (engine::Vector2{3, 4}));
    EXPECT_EQ(world.positions->TransitCalls.Last(), std::make_tuple(C::Jurojin, false));
    EXPECT_TRUE(Released());
    // Checking the full call list shows the trigger was set once; a second release could let a
    // later command pass without waiting.
    EXPECT_EQ(world.commandChangeScene->SetIsInputTrigCustomCalls.All(), std::vector<bool>{true});
}

TEST_F(EventSceneChangeUseCaseTest, ARoomChangeAlwaysOverwritesTheCamera) {
    // A value unlike the target is stored first, so finding (-2, 5) afterwards proves that the
    // change wrote it.
    world.saveData->EventSaveData.CameraPosition = {9, 9};
    world.commandChangeScene->ChangeScene(SceneName::Archive, Coordinate(-2, 5),
                                          Direction::Type::Front);
    Settle();
    EXPECT_EQ(world.saveData->EventSaveData.CameraPosition, (engine::Vector2{-2, 5}));
}

// One row of the table below: the point where the change breaks, and the complete list of fades
// expected by the end.
struct BrokenChange {
    const char* name;
    // 0: the darkening fails, 1: it is cancelled, 2: the room fails to load,
    // 3: the reveal fails.
    int where;
    std::vector<Fade> fades;
};

// A break still ends with a reveal and a release. When the reveal itself fails it is tried once
// more, which gives that row In, Out, Out instead of In, Out.
TEST_F(EventSceneChangeUseCaseTest, RoomChangeThatBreaksOffRevealsTheScreenAndReleasesTheScript) {
    const BrokenChange cases[] = {
        {"the darkening fails", 0, {Fade::In, Fade::Out}},
        {"the darkening is cancelled", 1, {Fade::In, Fade::Out}},
        {"the room fails to load", 2, {Fade::In, Fade::Out}},
        {"the reveal fails", 3, {Fade::In, Fade::Out, Fade::Out}},
    };
    for (const BrokenChange& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row gets its own stage, because a broken change leaves scenes and recorded fades
        // behind that would spoil the next row.
        StageWorld stage{SceneName::Cafeteria};
        stage.positions->MoveAsyncCalls.CompleteAtOnce();
        stage.positions->ChangePlayerDirectionAsyncCalls.CompleteAtOnce();
        stage.camera->ChangeTargetAsyncCalls.CompleteAtOnce(engine::Vector2{0, 0});
        stage.BuildStage();
        // Set after the build so that, from here on, every fade waits until the test completes,
        // fails or cancels it.
        stage.fades->TransitionAsyncCalls.CompleteLater();
        if (row.where == 2) {
            stage.scenes->FailingLoads.insert("Deck");
        }
        log::Capture capture;

        stage.commandChangeScene->ChangeScene(SceneName::Deck, Coordinate(3, 4),
                                              Direction::Type::Left);
        stage.Frames(2);
        // The single waiting fade is the darkening, since the room is not exchanged until the
        // screen is dark.
        ASSERT_EQ(stage.fades->TransitionAsyncCalls.WaitingCount(), 1U);
        if (row.where == 0) {
            stage.fades->TransitionAsyncCalls.Fail(
                std::make_exception_ptr(std::runtime_error("fade broke")));
        } else if (row.where == 1) {
            stage.fades->TransitionAsyncCalls.Cancel();
        } else {
            // Rows 2 and 3 get past the darkening. The frames then carry row 2 into its failing
            // load and row 3 up to the reveal, which is waiting to be failed.
            stage.fades->TransitionAsyncCalls.Complete();
            stage.Frames(40);
            if (row.where == 3) {
                ASSERT_EQ(stage.fades->TransitionAsyncCalls.WaitingCount(), 1U);
                stage.fades->TransitionAsyncCalls.Fail(
                    std::make_exception_ptr(std::runtime_error("fade broke")));
            }
        }
        // The reveal after the break.
        stage.Frames(2);
        // Fades still wait for the test at this point, so the final reveal has to be completed by
        // hand or the script would never be released.
        if (stage.fades->TransitionAsyncCalls.WaitingCount() > 0) {
            stage.fades->TransitionAsyncCalls.Complete();
        }
        EXPECT_EQ(stage.fades->TransitionAsyncCalls.All(), row.fades);
        EXPECT_TRUE(stage.commandChangeScene->IsInputTrigCustom()) << "the script goes on";
        // Either level is accepted, because a cancellation need not be reported as severely as a
        // failure.
        EXPECT_GE(capture.Count(log::Severity::Error) + capture.Count(log::Severity::Info), 1);
    }
}

TEST_F(EventSceneChangeUseCaseTest, NameThatIsNoRoomReleasesTheScriptWithoutAChange) {
    for (const SceneName scene : {SceneName::Common, SceneName::Scenario, SceneName::Event}) {
        SCOPED_TRACE(EnumName(scene));
        // The previous pass left the trigger set; without this reset, Released() would hold before
        // the rule had done anything.
        world.commandChangeScene->SetIsInputTrigCustom(false);
        // A new capture per name keeps the expected warning count at 1 instead of letting it add
        // up over the loop.
        log::Capture capture;
        world.commandChangeScene->ChangeScene(scene, Coordinate(3, 4), Direction::Type::Left);
        Settle();
        EXPECT_TRUE(Released());
        EXPECT_EQ(capture.Count(log::Severity::Warning, "no room"), 1);
        EXPECT_EQ(world.player->GameField(), GameField(SceneName::Cafeteria));
        EXPECT_TRUE(Fades().empty());
        EXPECT_EQ(world.stagesBuilt, 1);
    }
}

// The change is interrupted between its darkening and its room load, so it must give up the stage
// but still release the script.
TEST_F(EventSceneChangeUseCaseTest, LoadThatEndsTheEventMeanwhileKeepsItsStageAndScreen) {
    world.fades->TransitionAsyncCalls.CompleteLater();
    world.commandChangeScene->ChangeScene(SceneName::Deck, Coordinate(3, 4), Direction::Type::Left);
    world.Frames(2);
    ASSERT_EQ(world.fades->TransitionAsyncCalls.WaitingCount(), 1U);
    // The load cancels the running event while the screen darkens, and sets
    // up its own stage.
    world.event->CancellationDisposable().Cancel();
    // The load's own camera value; a change that carried on after the cancellation would overwrite
    // it with (3, 4).
    world.saveData->EventSaveData.CameraPosition = {7, 7};
    // The fade succeeds only after the cancellation, so the change has to notice the ended event
    // when it resumes rather than rely on the fade failing.
    world.fades->TransitionAsyncCalls.Complete();
    Settle();
    EXPECT_EQ(Fades(), std::vector<Fade>{Fade::In}) << "the screen is the load's";
    EXPECT_EQ(world.scene->FieldScene(), SceneName::Cafeteria);
    EXPECT_EQ(world.saveData->EventSaveData.CameraPosition, (engine::Vector2{7, 7}));
    EXPECT_TRUE(Released());
}

TEST_F(EventSceneChangeUseCaseTest, RoomPublishedInDailyModeIsNotAnEventRoomChange) {
    world.scene->ChangeBaseScene(SceneName::Daily);
    // The player entity publishes this room change as well, so the base scene is what must keep
    // the event rule from reacting.
    world.player->Transit(SceneName::Deck);
    Settle();
    EXPECT_TRUE(Fades().empty());
    // No script command waits for this change, so nothing may set the trigger either.
    EXPECT_FALSE(Released());
    EXPECT_EQ(world.stagesBuilt, 1);
}

}  // namespace
}  // namespace vt

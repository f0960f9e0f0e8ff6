// The event stage's figures in the fixture store room: animations by name
// with their playback speed, Daikoku's and Fukurokuju's looks kept across a
// hide and show, lasting animations switched off back to waiting, straight
// moves queued one after another, jumps, and the player's teleport.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../field/RoomFieldWorld.hpp"
#include "engine/anim/Animator.hpp"
#include "views/event/EventCharacterFigureView.hpp"
#include "views/event/EventPlayerFigureView.hpp"
#include "views/event/EventSwitchFigureView.hpp"

namespace vt {
namespace {

using test::FixtureRoom;

// Each test builds a fresh room, takes a figure's view out of it, calls the view, and reads the
// result back from the figure's Animator, transform or active flag. Values such as floats, bools
// and playback speed are read straight after the call, while the Animator's current state is read
// after at least one harness step. Move tasks are held in locals, so a test can ask at a chosen
// moment which of them has completed. AnimatorOf dereferences what it finds, so its path must name
// an object that carries an Animator.
struct StageWorld : FixtureRoom {
    engine::Animator& AnimatorOf(const std::string& path) { return *Object(path).Get<engine::Animator>(); }
};

TEST(EventFigureViews, AnAnimationPlaysByItsNameAtTheSpeedItsDurationAsks) {
    struct Case {
        const char* figure;
        AnimationType animation;
        float duration;
        const char* state;
        float speed;
    };
    // Durations of 1.5 and 2 both leave the speed at 1, while a duration of 0 gives 100, which
    // rushes the animation through instead of skipping it.
    const Case cases[] = {
        {"StageEbisu", AnimationType::Fishing, 1.5F, "Fishing", 1},
        {"StageEbisu", AnimationType::GettingUp, 0, "GettingUp", 100},
        {"StagePlayer", AnimationType::HandStanding, 2, "HandStanding", 1},
        {"StageDaikoku", AnimationType::Fishing, 0, "Fishing", 100},
    };
    for (const Case& c : cases) {
        // A new world for each row keeps the state and speed left by one animation from satisfying
        // the next row, which matters for the two StageEbisu rows.
        StageWorld world;
        auto* animated = world.Object(c.figure).Get<IAnimationFigureView>();
        // The figure is reached through the interface alone, and a null here has to end the test
        // because the pointer is used below.
        ASSERT_NE(animated, nullptr) << c.figure;
        world.Object(c.figure).SetActive(true);
        animated->ShotAnimation(c.animation, c.duration);
        // The state name changes when the Animator is stepped, so reading it right after the shot
        // would still show the old one.
        world.harness.Step();
        EXPECT_EQ(world.AnimatorOf(c.figure).CurrentState(), c.state) << c.figure;
        EXPECT_EQ(world.AnimatorOf(c.figure).Speed(), c.speed) << c.figure;
    }
}

TEST(EventFigureViews, TheTwoLooksAreFloatsThatSurviveAHideAndShow) {
    struct Case {
        const char* figure;
        const char* parameter;
    };
    for (const Case c : {Case{"StageDaikoku", "shiva"}, Case{"StageFukurokuju", "nomask"}}) {
        StageWorld world;
        auto figure = world.ViewAt<EventSwitchFigureView>(c.figure);
        figure->Show();
        // Changed with duration 0 must set the float to 1 and the speed to 100 within the call
        // itself, as no step comes before the two checks.
        figure->ShotAnimation(AnimationType::Changed, 0);
        EXPECT_EQ(world.AnimatorOf(c.figure).GetFloat(c.parameter), 1) << c.figure;
        EXPECT_EQ(world.AnimatorOf(c.figure).Speed(), 100) << c.figure;
        figure->Hide();
        // The step while hidden gives the look a frame in which it could get lost, and the step
        // after Show gives the Animator one in which it could reset it.
        world.harness.Step();
        figure->Show();
        world.harness.Step();
        EXPECT_EQ(world.AnimatorOf(c.figure).GetFloat(c.parameter), 1) << c.figure << " after showing again";
        figure->ShotAnimation(AnimationType::UnChanged, 1);
        EXPECT_EQ(world.AnimatorOf(c.figure).GetFloat(c.parameter), 0) << c.figure;
        EXPECT_EQ(world.AnimatorOf(c.figure).Speed(), 1) << c.figure;
        // Both looks are float values on top of the current state, so switching them leaves the
        // figure in Stand.
        EXPECT_EQ(world.AnimatorOf(c.figure).CurrentState(), "Stand") << "no trigger of its own";
    }
}

TEST(EventFigureViews, ALastingAnimationSwitchedOffGoesBackToWaiting) {
    StageWorld world;
    auto ebisu = world.ViewAt<EventCharacterFigureView>("StageEbisu");
    ebisu->Show();
    ebisu->ChangeAnimation(AnimationType::Sleeping, 0.5F, true);
    world.harness.Step();
    EXPECT_EQ(world.AnimatorOf("StageEbisu").CurrentState(), "Sleeping");
    // Switching off clears the bool at once, but the way back to Stand is a transition and needs
    // the step below.
    ebisu->ChangeAnimation(AnimationType::Sleeping, 0.5F, false);
    EXPECT_FALSE(world.AnimatorOf("StageEbisu").GetBool("Sleeping"));
    world.harness.Step();
    EXPECT_EQ(world.AnimatorOf("StageEbisu").CurrentState(), "Stand");
}

TEST(EventFigureViews, MovesAreQueuedAndEachEndsWithItsOwnPart) {
    StageWorld world;
    auto benten = world.ViewAt<EventCharacterFigureView>("StageBenten");
    benten->Show();
    tasks::Task<> first = benten->MoveAsync(Coordinate(1, -2), 0.5F);
    // Asked for while the first move is still running, so it has to wait its turn rather than
    // replace it.
    tasks::Task<> second = benten->MoveAsync(Coordinate(-1, -2), 0.5F);
    EXPECT_EQ(world.AnimatorOf("StageBenten").GetFloat("walking"), 1);
    // Each move lasts 0.5 seconds, so 550 milliseconds finish the first with a little to spare and
    // leave the second under way; the same amount again finishes the second.
    world.harness.Advance(550);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    const Coordinate between = world.Where("StageBenten");
    // The first move ends at x 1 and the second at x -1, so a position strictly between them shows
    // that the second has started and not yet arrived.
    EXPECT_LT(between.X(), 1) << "the second move follows at once";
    EXPECT_GT(between.X(), -1);
    world.harness.Advance(550);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(world.Where("StageBenten"), Coordinate(-1, -2));
    EXPECT_EQ(world.Object("StageBenten").GetTransform().Position().z, 0.5F) << "a character keeps its depth";
    // Walking drops to 0 once the queue is empty, not merely when one move ends.
    EXPECT_EQ(world.AnimatorOf("StageBenten").GetFloat("walking"), 0);
}

TEST(EventFigureViews, AMoveOfNoLengthIsAJumpAndThePlayerMovesAtDepthZero) {
    StageWorld world;
    auto player = world.ViewAt<EventPlayerFigureView>("StagePlayer");
    player->SetEnable();
    // Starting at depth 2 means the depth of 0 expected at the end has to come from the calls
    // below and not from the set-up.
    world.Object("StagePlayer").GetTransform().SetPosition({-3, 0, 2});
    player->Teleport(Coordinate(-3, 0));
    tasks::Task<> jump = player->MoveAsync(Coordinate(2, -2), 0);
    // With a length of 0 the task is already complete when MoveAsync returns; no frame is stepped
    // in this test.
    EXPECT_TRUE(jump.IsCompleted());
    EXPECT_EQ(world.Object("StagePlayer").GetTransform().Position(), (engine::Vector3{2, -2, 0}));
    EXPECT_EQ(world.AnimatorOf("StagePlayer").GetFloat("walking"), 0);
}

TEST(EventFigureViews, ATeleportShowsAHiddenPlayerStandingAtTheNewPlace) {
    StageWorld world;
    auto player = world.ViewAt<EventPlayerFigureView>("StagePlayer");
    EXPECT_FALSE(world.Object("StagePlayer").ActiveSelf());
    // Neither Show nor SetEnable comes first: the teleport alone has to activate the figure and
    // place it, both before the next step.
    player->Teleport(Coordinate(1.5F, -2.5F));
    EXPECT_TRUE(world.Object("StagePlayer").ActiveSelf());
    EXPECT_EQ(world.Where("StagePlayer"), Coordinate(1.5F, -2.5F));
    world.harness.Step();
    EXPECT_EQ(world.AnimatorOf("StagePlayer").GetFloat("walking"), 0);
    EXPECT_EQ(world.AnimatorOf("StagePlayer").CurrentState(), "Stand");
    EXPECT_EQ(player->Type(), CharacterEnum::Player);
}

}  // namespace
}  // namespace vt

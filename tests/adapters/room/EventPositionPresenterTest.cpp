// The event stage's figures: scripted moves in their time (a jump at 0),
// turns, appearances, a character the stage lacks, and the store room's
// mirror that the player's turn waits for.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RoomWorld.hpp"
#include "adapters/presenters/event/EventPositionPresenter.hpp"
#include "adapters/presenters/event/StoreRoomEventPositionPresenter.hpp"

namespace vt {
namespace {

using test::room::MirrorFigure;
using test::room::RoomWorld;
using test::room::StageFigure;

// The world shared by the event tests. StageFigure implements both the player's and the
// characters' port, so one class serves in either role.
struct StageWorld : RoomWorld {
    std::shared_ptr<StageFigure> player = ViewAt<StageFigure>("StagePlayer");
    std::vector<std::shared_ptr<IEventCharacterFigureView>> characters{
        ViewAt<StageFigure>("StageEbisu"), ViewAt<StageFigure>("StageBenten")};
};

// Whether a task has finished, and how.
struct Outcome {
    // Set on success and on failure alike; an empty `error` beside it means that the task ended
    // normally.
    bool done = false;
    std::string error;
};

// Takes the task by value, so the coroutine owns it while it is suspended. `outcome` is a
// reference and must outlive the returned task, which is why the tests declare the Outcome first
// and keep the task in a local.
tasks::Task<> Watch(tasks::Task<> task, Outcome& outcome) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        outcome.error = error.what();
    }
    outcome.done = true;
}

TEST(EventPositionPresenter, BuildingReadiesThePlayerForScriptedMovesFirst) {
    StageWorld world;
    EventPositionPresenter presenter(world.player, world.characters);
    presenter.TeleportPlayer(Coordinate(0, 0));
    // The exact list shows that readying came before the first move and happened once.
    EXPECT_EQ(world.player->Calls, (std::vector<std::string>{"SetEnable", "Teleport"}));
}

TEST(EventPositionPresenter, MovesTakeTheirTimeAndAJumpNone) {
    StageWorld world;
    EventPositionPresenter presenter(world.player, world.characters);

    Outcome jump;
    tasks::Task<> jumping =
        Watch(presenter.MoveAsync(CharacterEnum::Ebisu, Coordinate(1, -1), 0), jump);
    // No frame has run since the call, so a move of duration 0 must finish inside it.
    EXPECT_TRUE(jump.done);
    EXPECT_EQ(world.Where("StageEbisu"), Coordinate(1, -1));

    Outcome walk;
    tasks::Task<> walking = Watch(presenter.MovePlayerAsync(Coordinate(2, 0), 1), walk);
    // A 1 s move is looked at twice: at 500 ms it is still under way, and at 1100 ms it must have
    // ended exactly on its target.
    world.harness.Advance(500);
    EXPECT_FALSE(walk.done);
    EXPECT_NE(world.Where("StagePlayer"), Coordinate(2, 0));
    world.harness.Advance(600);
    EXPECT_TRUE(walk.done);
    EXPECT_EQ(walk.error, "");
    EXPECT_EQ(world.Where("StagePlayer"), Coordinate(2, 0));
}

TEST(EventPositionPresenter, TurnsAndAppearancesReachTheirFigure) {
    StageWorld world;
    EventPositionPresenter presenter(world.player, world.characters);
    presenter.ChangeDirection(CharacterEnum::Benten, Direction::Right);
    presenter.Transit(CharacterEnum::Ebisu, false);
    EXPECT_EQ(world.Object("StageBenten").Get<StageFigure>()->Facing, Direction::Right);
    // Only the object's active state shows an appearance, so Ebisu is hidden first and then shown
    // again.
    EXPECT_FALSE(world.Object("StageEbisu").ActiveInHierarchy());
    presenter.Transit(CharacterEnum::Ebisu, true);
    EXPECT_TRUE(world.Object("StageEbisu").ActiveInHierarchy());

    Outcome turn;
    tasks::Task<> turning = Watch(presenter.ChangePlayerDirectionAsync(Direction::Back), turn);
    EXPECT_TRUE(turn.done);  // at once outside the store room
    EXPECT_EQ(world.player->Facing, Direction::Back);
}

TEST(EventPositionPresenter, ACharacterTheStageLacksFailsItsCall) {
    StageWorld world;
    EventPositionPresenter presenter(world.player, world.characters);
    // The plain calls throw to their caller at once.
    EXPECT_THROW(presenter.Transit(CharacterEnum::Hotei, true), std::out_of_range);
    EXPECT_THROW(presenter.ChangeDirection(CharacterEnum::Hotei, Direction::Front),
                 std::out_of_range);
    Outcome move;
    // The asynchronous call has to deliver its failure through the task: an exception thrown by
    // the call itself would never reach Watch. The message must name the character, so that a bad
    // script can be traced.
    tasks::Task<> moving =
        Watch(presenter.MoveAsync(CharacterEnum::Hotei, Coordinate(0, 0), 1), move);
    EXPECT_TRUE(move.done);
    EXPECT_NE(move.error.find("Hotei"), std::string::npos) << move.error;

    // A second figure answering to Benten must be refused when the presenter is built, before any
    // call could reach the wrong one.
    world.characters.push_back(world.ViewAt<StageFigure>("StageBenten"));
    EXPECT_THROW(EventPositionPresenter(world.player, world.characters), std::invalid_argument);
}

TEST(StoreRoomEventPositionPresenter, ThePlayersTurnEndsWhenTheMirrorHasTurned) {
    StageWorld world;
    auto mirror = world.ViewAt<MirrorFigure>("Mirror");
    StoreRoomEventPositionPresenter presenter(world.player, mirror, world.characters);
    EXPECT_EQ(world.player->Calls.front(), "SetEnable");

    Outcome turn;
    tasks::Task<> turning = Watch(presenter.ChangePlayerDirectionAsync(Direction::Right), turn);
    // The player turns within the call, while the task stays open for the mirror. The mirror's
    // object is active here, so only its 0.1 s delay remains, and 150 ms covers it.
    EXPECT_EQ(world.player->Facing, Direction::Right);
    EXPECT_FALSE(turn.done);
    world.harness.Advance(150);
    EXPECT_TRUE(turn.done);
    EXPECT_EQ(mirror->Facing, Direction::Right);
}

}  // namespace
}  // namespace vt

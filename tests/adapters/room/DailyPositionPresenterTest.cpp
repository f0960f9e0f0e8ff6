// The room's figures in free play: the player walks the fixture deck to a
// reachable point and toward one off the floor, a paused walk answers where
// the player stopped, characters are shown and hidden with their room, and
// the store room's mirror turns after the player.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "RoomWorld.hpp"
#include "adapters/presenters/daily/DailyPositionPresenter.hpp"
#include "adapters/presenters/daily/StoreRoomDailyPositionPresenter.hpp"
#include "tasks/Cancellation.hpp"

namespace vt {
namespace {

using test::room::MirrorFigure;
using test::room::RoomWorld;
using test::room::StandingFigure;
using test::room::WalkingFigure;

// The world shared by the free-play tests. The members look their figures up in the loaded scene,
// which works because the RoomWorld base is built before them. The characters list is handed to
// each presenter as it stands, so a test can change it first.
struct DailyWorld : RoomWorld {
    std::shared_ptr<WalkingFigure> player = ViewAt<WalkingFigure>("Player");
    std::vector<std::shared_ptr<ICharacterFigureView>> characters{ViewAt<StandingFigure>("Ebisu"),
                                                                  ViewAt<StandingFigure>("Benten")};

    // Runs the walk to its end (at most 10 s of play).
    std::optional<Coordinate> Walk(IDailyPositionPresenter& presenter, Coordinate target,
                                   tasks::CancellationToken token = {}) {
        // Stays empty when the walk has not ended within the frames below or has failed, so a
        // caller must test it before reading the coordinate.
        std::optional<Coordinate> reached;
        // The lambda captures nothing and takes all it needs as parameters, which are kept in the
        // coroutine's own frame. `p` and `out` are references, and what they refer to outlives
        // `running`.
        auto walk = [](IDailyPositionPresenter& p, Coordinate to, tasks::CancellationToken t,
                       std::optional<Coordinate>& out) -> tasks::Task<> {
            tasks::Task<Coordinate> walking = p.MovePlayerAsync(to, std::move(t));
            out = co_await walking;
        };
        tasks::Task<> running = walk(presenter, target, std::move(token), reached);
        // 10 s over 625 frames makes 16 ms a frame. The loop stops at the first frame that finds
        // an answer, so a short walk costs only its own frames.
        for (int frame = 0; frame < 625 && !reached; ++frame) {
            harness.Step();
        }
        return reached;
    }
};

TEST(DailyPositionPresenter, BuildingReadiesThePlayerForWalkingFirst) {
    DailyWorld world;
    DailyPositionPresenter presenter(world.player, world.characters);
    // The whole list is compared, so building the presenter must make this one call and no other.
    EXPECT_EQ(world.player->Calls, (std::vector<std::string>{"SetEnable"}));
}

TEST(DailyPositionPresenter, AWalkEndsOnItsTargetOrAtTheEdgeOfTheFloor) {
    struct Case {
        const char* what;
        Coordinate target;
        Coordinate reached;
    };
    // Only the last row's answer differs from its target: y 3 lies off the floor, so the walk ends
    // at y 1 with x unchanged. The presenter has to report the point reached, not the one asked
    // for.
    const Case cases[] = {
        {"across both polygons", Coordinate(3.25F, -2.5F), Coordinate(3.25F, -2.5F)},
        {"within the first polygon", Coordinate(-4, 0), Coordinate(-4, 0)},
        {"off the floor, above the deck", Coordinate(-2, 3), Coordinate(-2, 1)},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so every walk begins at the fixture's starting point and
        // not where the last one ended.
        DailyWorld world;
        DailyPositionPresenter presenter(world.player, world.characters);
        const std::optional<Coordinate> reached = world.Walk(presenter, c.target);
        ASSERT_TRUE(reached) << c.what;
        EXPECT_EQ(*reached, c.reached) << c.what << ": " << reached->ToString();
        EXPECT_EQ(world.Where("Player"), c.reached) << c.what;
    }
}

TEST(DailyPositionPresenter, APausedWalkAnswersWhereThePlayerStopped) {
    DailyWorld world;
    DailyPositionPresenter presenter(world.player, world.characters);
    tasks::CancellationTokenSource pause;
    std::optional<Coordinate> reached;
    // The captures live in the lambda object, not in the coroutine, so `walk` must outlive the
    // task it returns. It does, being declared before `running`.
    auto walk = [&]() -> tasks::Task<> {
        tasks::Task<Coordinate> walking =
            presenter.MovePlayerAsync(Coordinate(4, -1), pause.Token());
        // The figure itself ends a cancelled walk with an exception. This assignment is reached
        // only because the presenter turns that into the player's position.
        reached = co_await walking;
    };
    tasks::Task<> running = walk();
    world.harness.Advance(500);
    pause.Cancel();
    // The walk notices the cancellation when its wait for a frame resumes, so frames have to run
    // before the answer is there.
    world.harness.Step(2);
    ASSERT_TRUE(reached);
    const Coordinate stopped = world.Where("Player");
    EXPECT_EQ(*reached, stopped);
    // An x above -2 and below the target's 4 shows a walk cut short on its way, neither unstarted
    // nor finished.
    EXPECT_GT(stopped.X(), -2);
    EXPECT_LT(stopped.X(), 4);
    // Two more seconds would carry the player on if the agent still had its path.
    world.harness.Advance(2000);
    EXPECT_EQ(world.Where("Player"), stopped);  // and stands there
}

TEST(DailyPositionPresenter, TeleportAndFacingGoToThePlayerAtOnce) {
    DailyWorld world;
    DailyPositionPresenter presenter(world.player, world.characters);
    presenter.TeleportPlayer(Coordinate(1, 0.5F));
    presenter.ChangePlayerDirection(Direction::Back);
    // No frame runs between the calls and these checks, so both must take effect within the call.
    EXPECT_EQ(world.Where("Player"), Coordinate(1, 0.5F));
    EXPECT_EQ(world.player->Facing, Direction::Back);
}

TEST(DailyPositionPresenter, CharactersAreShownOnlyInTheirRoomAndKnowWhereTheyAre) {
    DailyWorld world;
    DailyPositionPresenter presenter(world.player, world.characters);
    presenter.Transit(CharacterEnum::Ebisu, true, SceneName::Deck);
    presenter.Transit(CharacterEnum::Benten, false, SceneName::Cafeteria);
    EXPECT_TRUE(world.Object("Ebisu").ActiveInHierarchy());
    EXPECT_FALSE(world.Object("Benten").ActiveInHierarchy());
    // The hidden figure has to learn its room too, so the scene is checked on the character that
    // is not shown.
    EXPECT_EQ(world.Object("Benten").Get<StandingFigure>()->Room, SceneName::Cafeteria);
    // The fixture has no figure of Jurojin, and a missing character must throw, not be passed
    // over.
    EXPECT_THROW(presenter.Transit(CharacterEnum::Jurojin, true, SceneName::Deck),
                 std::out_of_range);
}

TEST(DailyPositionPresenter, TwoFiguresOfOneCharacterAreAFaultOfTheRoom) {
    DailyWorld world;
    // Now two entries answer the same Type(), so the presenter could not tell which one to move or
    // show.
    world.characters.push_back(world.ViewAt<StandingFigure>("Ebisu"));
    EXPECT_THROW(DailyPositionPresenter(world.player, world.characters), std::invalid_argument);
}

TEST(StoreRoomDailyPositionPresenter, ThePlayerTurnsAtOnceAndTheMirrorWhenItCan) {
    DailyWorld world;
    auto mirror = world.ViewAt<MirrorFigure>("Mirror");
    // With its object inactive the mirror figure waits before it turns, which lets the test tell
    // that wait from the 0.1 s delay after it.
    world.Object("Mirror").SetActive(false);
    StoreRoomDailyPositionPresenter presenter(world.player, mirror, world.characters);
    EXPECT_EQ(world.player->Calls.front(), "SetEnable");

    presenter.ChangePlayerDirection(Direction::Left);
    EXPECT_EQ(world.player->Facing, Direction::Left);
    world.harness.Advance(500);
    EXPECT_EQ(mirror->Facing, Direction::Empty);  // its object is not active yet
    world.Object("Mirror").SetActive(true);
    // The delay counts from activation: 50 ms in, the mirror has not turned, and at 150 ms it has.
    // The 500 ms spent inactive count for nothing.
    world.harness.Advance(50);
    EXPECT_EQ(mirror->Facing, Direction::Empty);
    world.harness.Advance(100);
    EXPECT_EQ(mirror->Facing, Direction::Left);

    // A walk is the same as in every room.
    EXPECT_EQ(world.Walk(presenter, Coordinate(0, 0)), Coordinate(0, 0));
}

}  // namespace
}  // namespace vt

// The player's walk in the fixture store room, on the figure alone: where a
// walk ends (arrival, a target off the floor, one on the floor apart that no
// route reaches, the figure's own position), a new target taking over a walk, a second walk to the same
// target, a pause, a teleport, and the room going away mid-walk.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "RoomFieldWorld.hpp"
#include "engine/anim/Animator.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/TaskExceptions.hpp"
#include "views/field/PlayerFigureView.hpp"

namespace vt {
namespace {

using test::FixtureRoom;

// One walk and what became of it.
struct Walk {
    // Filled only when the walk returns a position; a cancelled walk leaves it empty, so a
    // finished walk has either this or the flag below.
    std::optional<Coordinate> reached;
    bool cancelled = false;
    // Stays at -1 until the walk is over and then holds the scheduler's time, which lets tests
    // compare when two walks ended.
    tasks::Duration endedAt{-1};
    // The coroutine writes into this same Walk by reference, so a Walk must neither move nor go
    // out of scope while it runs.
    tasks::Task<> running;
};

// Turns both ways a walk can end into fields of the Walk. The figure is taken by value, so the
// coroutine shares ownership of the view, while the scheduler and the Walk are references and have
// to outlive it. Any other exception sets neither field, and the test then fails at its check for
// a reached position.
tasks::Task<> Run(std::shared_ptr<PlayerFigureView> figure, Coordinate target, tasks::CancellationToken token,
                  tasks::FrameScheduler& scheduler, Walk& walk) {
    try {
        tasks::Task<Coordinate> walking = figure->MoveAsync(target, std::move(token));
        walk.reached = co_await walking;
    } catch (const tasks::OperationCanceledException&) {
        walk.cancelled = true;
    }
    walk.endedAt = scheduler.Time();
}

struct FigureWorld : FixtureRoom {
    // Members are initialised before the constructor body runs, so the figure declared further
    // down is already there to be enabled.
    FigureWorld() { figure->SetEnable(); }

    // The default token belongs to no source, so such a walk is not cancelled from the test.
    void Start(Walk& walk, Coordinate target, tasks::CancellationToken token = {}) {
        walk.running = Run(figure, target, std::move(token), harness.Scheduler(), walk);
    }
    bool Ended(const Walk& walk) const { return walk.reached || walk.cancelled; }
    // The frame limit turns a walk that never ends into a failed check instead of an endless loop.
    // The walk is tested before each step, so one that has already ended costs no frame.
    void StepUntil(const Walk& walk, int frames = 625) {
        for (int frame = 0; frame < frames && !Ended(walk); ++frame) {
            harness.Step();
        }
    }
    float Walking() const { return Object("Player").Get<engine::Animator>()->GetFloat("walking"); }

    std::shared_ptr<PlayerFigureView> figure = ViewAt<PlayerFigureView>("Player");
};

TEST(PlayerFigureView, AWalkEndsWhereItShould) {
    struct Case {
        const char* what;
        Coordinate target;
        Coordinate reached;
    };
    // Every walk starts at (-3, 0). A target off the floor is replaced by the nearest floor point,
    // so (-3, -4) ends at (-3, -3) and (7, -2) at (6, -2). If that point lies on the part no route
    // reaches, as for (3, 2), the walk still ends normally and answers the starting place.
    const Case cases[] = {
        {"around the corner to the lower right", Coordinate(3, -2), Coordinate(3, -2)},
        {"within the upper left", Coordinate(-5, 0.5F), Coordinate(-5, 0.5F)},
        {"where the player stands", Coordinate(-3, 0), Coordinate(-3, 0)},
        {"on the floor apart: the player stays", Coordinate(3, 0.5F), Coordinate(-3, 0)},
        {"off the floor nearest to the floor apart: the player stays", Coordinate(3, 2), Coordinate(-3, 0)},
        {"under the floor: up to its front edge", Coordinate(-3, -4), Coordinate(-3, -3)},
        {"past the right end, around the corner: up to the end", Coordinate(7, -2), Coordinate(6, -2)},
        {"above the upper left: up to its back edge", Coordinate(-4, 2.5F), Coordinate(-4, 1)},
    };
    for (const Case& c : cases) {
        FigureWorld world;
        // Declared after the world, so the Walk and its task are destroyed before the scheduler
        // they use.
        Walk walk;
        world.Start(walk, c.target);
        world.StepUntil(walk);
        ASSERT_TRUE(walk.reached) << c.what;
        EXPECT_EQ(*walk.reached, c.reached) << c.what << ": " << walk.reached->ToString();
        // The answer and the figure's real position are checked separately, since a walk could
        // report a place it did not reach.
        EXPECT_EQ(world.Where("Player"), c.reached) << c.what;
        EXPECT_EQ(world.Walking(), 0) << c.what;
        EXPECT_FALSE(world.figure->IsWalking()) << c.what;
    }
}

TEST(PlayerFigureView, ANewTargetTakesOverWithinAStillCheckAndTheFirstWalkAnswersWhereItWasStopped) {
    FigureWorld world;
    Walk first;
    Walk second;
    world.Start(first, Coordinate(-5.5F, -2.5F));
    // Ten frames bring the first walk well under way, so its stopping point differs from both its
    // start and its target.
    world.harness.Step(10);
    const tasks::Duration askedAt = world.harness.Scheduler().Time();
    world.Start(second, Coordinate(-1, 0.5F));
    world.StepUntil(first);
    ASSERT_TRUE(first.reached);
    EXPECT_NE(*first.reached, Coordinate(-5.5F, -2.5F));
    EXPECT_NE(*first.reached, Coordinate(-3, 0));
    // The first walk notices the new target within 140 milliseconds of the request, not
    // necessarily in the same frame.
    EXPECT_LE(first.endedAt - askedAt, std::chrono::milliseconds(140));
    world.StepUntil(second);
    ASSERT_TRUE(second.reached);
    EXPECT_EQ(*second.reached, Coordinate(-1, 0.5F));
}

TEST(PlayerFigureView, ASecondWalkToTheSameTargetWaitsForTheFirstThenEndsThereToo) {
    FigureWorld world;
    Walk first;
    Walk second;
    world.Start(first, Coordinate(-1, -2));
    world.harness.Step(5);
    world.Start(second, Coordinate(-1, -2));
    // Only the second walk is waited for; the first must be over by then, and both may end at the
    // same time.
    world.StepUntil(second);
    ASSERT_TRUE(first.reached);
    ASSERT_TRUE(second.reached);
    EXPECT_EQ(*first.reached, Coordinate(-1, -2));
    EXPECT_EQ(*second.reached, Coordinate(-1, -2));
    EXPECT_LE(first.endedAt, second.endedAt);
}

TEST(PlayerFigureView, APauseStopsTheFigureStandingAndEndsTheWalkWithTheCancellation) {
    FigureWorld world;
    tasks::CancellationTokenSource pause;
    Walk walk;
    world.Start(walk, Coordinate(3, -2), pause.Token());
    world.harness.Step(10);
    pause.Cancel();
    // One step is enough for the cancellation to reach the walk and stop the figure.
    world.harness.Step();
    EXPECT_TRUE(walk.cancelled);
    EXPECT_FALSE(walk.reached);
    const Coordinate stopped = world.Where("Player");
    // Thirty more frames would reveal a figure that drifts on after its walk was cancelled.
    world.harness.Step(30);
    EXPECT_EQ(world.Where("Player"), stopped);
    EXPECT_NE(stopped, Coordinate(-3, 0));
    EXPECT_EQ(world.Walking(), 0);
    EXPECT_FALSE(world.figure->IsWalking());
}

TEST(PlayerFigureView, AWalkAfterATeleportThatCannotStartAnswersWhereThePlayerWasPut) {
    FigureWorld world;
    world.figure->Teleport(Coordinate(2, -2));
    EXPECT_EQ(world.Walking(), 0);
    Walk walk;
    world.Start(walk, Coordinate(2, 3));  // nearest to the floor apart
    world.StepUntil(walk);
    ASSERT_TRUE(walk.reached);
    // The answer is the teleport's place, not the room's starting point (-3, 0), so the walk must
    // read the figure's present position.
    EXPECT_EQ(*walk.reached, Coordinate(2, -2));

    // The refused route is dropped: the next walk goes.
    Walk next;
    world.Start(next, Coordinate(4, -2.5F));
    world.StepUntil(next);
    ASSERT_TRUE(next.reached);
    EXPECT_EQ(*next.reached, Coordinate(4, -2.5F));
}

TEST(PlayerFigureView, ARoomUnloadedMidWalkEndsTheWalkWithTheLastKnownPosition) {
    FigureWorld world;
    Walk walk;
    Walk waiting;
    world.Start(walk, Coordinate(3, -2));
    world.harness.Step(20);
    // A second walk is asked for but gets no frame before the unload, so one walk is under way and
    // another is waiting when the room goes.
    world.Start(waiting, Coordinate(-5, 0));
    // Read now, because the player cannot be looked up once the room is unloaded and released.
    const Coordinate before = world.Where("Player");
    ASSERT_TRUE(world.harness.Unload(world.room));
    world.room.reset();
    world.harness.Step(3);
    // Losing the room ends both walks with a position, not as a cancellation.
    ASSERT_TRUE(walk.reached);
    ASSERT_TRUE(waiting.reached);
    EXPECT_NE(*walk.reached, Coordinate(-3, 0));
    // The walk answers with the position it last knew, which may lag behind the figure, so a
    // distance of up to 0.5 is accepted.
    EXPECT_LE(engine::Vector2::Distance(walk.reached->ToVector2(), before.ToVector2()), 0.5F) << walk.reached->ToString();
}

}  // namespace
}  // namespace vt

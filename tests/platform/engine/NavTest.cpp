/*
 * Exercises path finding on a small U-shaped area, first by asking the area directly for routes,
 * then by letting an agent walk it inside a loaded scene. The fixture registers the mesh file and
 * the scene, loads them and keeps the agent, so its tests start with the figure at (1, 1). They
 * set a destination, advance the harness clock and compare position and path state. The last test
 * starts a coroutine that waits for arrival and unloads the scene under it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "engine/core/ComponentHandle.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/nav/NavAgent2D.hpp"
#include "engine/nav/WalkableArea.hpp"
#include "support/engine/EngineHarness.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/Task.hpp"

using vt::engine::NavAgent2D;
using vt::engine::NavPathStatus;
using vt::engine::Vector2;
using vt::engine::Vector3;
using vt::engine::WalkableArea;
using vt::test::EngineHarness;

namespace {

// A U-shaped room: two legs joined at the top; the middle is a wall.
//   (0,4)----(2,4)----(4,4)----(6,4)
//     | top-left | top-mid | top-right |
//   (0,2)----(2,2)    (4,2)----(6,2)
//     | left |             | right |
//   (0,0)----(2,0)    (4,0)----(6,0)
constexpr const char* URoom = R"({ "polygons": [
    [[0, 0], [2, 0], [2, 2], [0, 2]],
    [[0, 2], [2, 2], [2, 4], [0, 4]],
    [[2, 2], [4, 2], [4, 4], [2, 4]],
    [[4, 2], [6, 2], [6, 4], [4, 4]],
    [[4, 0], [6, 0], [6, 2], [4, 2]] ] })";

WalkableArea Room() {
    return *WalkableArea::FromJson(URoom, "nav/U.nav.json");
}

}  // namespace

TEST(WalkableArea, ARouteAroundTheWallBendsOnlyAtItsCorners) {
    // The straight line at y = 1 would cross the wall between x = 2 and x = 4, so the route climbs
    // to (2, 2), follows the wall's top to (4, 2) and comes down. Start and target count as
    // corners, which makes four; the polygon borders crossed along the top add none.
    const auto path = Room().FindPath({1, 1}, {5, 1});
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_EQ(path.corners.size(), 4U);
    EXPECT_EQ(path.corners.front(), (Vector2{1, 1}));
    EXPECT_EQ(path.corners[1], (Vector2{2, 2}));
    EXPECT_EQ(path.corners[2], (Vector2{4, 2}));
    EXPECT_EQ(path.corners.back(), (Vector2{5, 1}));
}

TEST(WalkableArea, OffTheAreaIsPartialOrInvalid) {
    const WalkableArea room = Room();
    const auto partial = room.FindPath({1, 1}, {3, 0});  // inside the wall
    EXPECT_EQ(partial.status, NavPathStatus::Partial);
    // A partial route still has to end on the area: Locate gives a polygon index, and a negative
    // one would mean that the point lies in none.
    const Vector2 end = partial.corners.back();
    EXPECT_EQ(room.Locate(end) >= 0, true);
    // The two ends are treated differently: a target off the area gives a partial route, a start
    // off the area gives none at all.
    EXPECT_EQ(room.FindPath({3, 1}, {1, 1}).status, NavPathStatus::Invalid);
    EXPECT_EQ(room.FindPath({1, 1}, {1.5F, 0.5F}).corners.size(), 2U);  // same polygon: straight
}

TEST(WalkableArea, BadPolygonsAreDroppedWithAWarning) {
    // The first polygon has only two corners and the second runs clockwise. The third runs
    // counter-clockwise, as the room's polygons do, and is the one that remains.
    const WalkableArea area({{{0, 0}, {1, 0}}, {{0, 0}, {0, 1}, {1, 0}}, {{0, 0}, {1, 0}, {1, 1}}}, "nav/Bad");
    EXPECT_EQ(area.Polygons().size(), 1U);
    EXPECT_FALSE(WalkableArea::FromJson("{", "nav/Broken"));
}

namespace {

class WalkTest : public testing::Test {
protected:
    WalkTest() {
        // Both files must be in place before Load. The scene names the mesh as "nav/U", without
        // the ".nav.json" ending, and a stoppingDistance of 0 lets walks end on the target itself.
        harness.AddFile("nav/U.nav.json", URoom);
        harness.AddScene("Deck", R"({ "objects": [
            { "name": "Floor", "components": [ { "type": "NavMesh2D", "fields": { "mesh": "nav/U" } } ] },
            { "name": "Figure", "position": [1, 1, 0],
              "components": [ { "type": "NavAgent2D", "fields": { "speed": 2, "stoppingDistance": 0 } } ] } ] })");
        deck = harness.Load("Deck");
        agent = deck->Find("Figure")->Get<NavAgent2D>();
    }
    Vector3 Where() const { return agent->Owner().GetTransform().Position(); }

    EngineHarness harness;
    std::shared_ptr<vt::engine::Scene> deck;
    // Points into the loaded scene, so it must not be used once deck is unloaded.
    NavAgent2D* agent = nullptr;
};

}  // namespace

TEST_F(WalkTest, AWalkEndsExactlyOnItsTarget) {
    EXPECT_TRUE(std::isinf(agent->Destination().x));
    ASSERT_TRUE(agent->SetDestination({5.123F, 1.456F, 0}));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
    // Far longer than the walk needs at speed 2, so the agent has come to rest. The position is
    // compared exactly: a last step that overshot or stopped just short would fail.
    harness.Advance(10000);
    EXPECT_EQ(Where(), (Vector3{5.123F, 1.456F, 0}));
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(WalkTest, ARetargetedWalkTakesTheNewRouteFromWhereItStands) {
    agent->SetDestination({5, 1, 0});
    harness.Advance(500);
    const Vector3 midway = Where();
    EXPECT_NE(midway, (Vector3{1, 1, 0}));
    agent->SetDestination({1, 3, 0});
    EXPECT_EQ(agent->Destination(), (Vector3{1, 3, 0}));
    harness.Advance(10000);
    EXPECT_EQ(Where(), (Vector3{1, 3, 0}));
}

TEST_F(WalkTest, OffTheMeshTheWalkIsPartialAndEndsOnItsNearestPoint) {
    // Both legs are 1 away from this point, at (2, 0.5) and (4, 0.5), so the test checks only the
    // path state and not where the figure ends.
    agent->SetDestination({3, 0.5F, 0});
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Partial);
    harness.Advance(10000);
    EXPECT_FALSE(agent->HasPath());
    // A reset also clears the Partial status left by the finished walk and puts the destination
    // back to infinity, the value that stands for none.
    agent->ResetPath();
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
    EXPECT_TRUE(std::isinf(agent->Destination().x));
}

TEST_F(WalkTest, AStoppedAgentStandsAndADisabledOneDropsItsRoute) {
    agent->SetDestination({1, 3, 0});
    agent->SetStopped(true);
    harness.Advance(1000);
    EXPECT_EQ(Where(), (Vector3{1, 1, 0}));
    // No new destination is set here: stopping kept the route, and the walk resumes on it.
    // Disabling below discards it, and new destinations are refused while disabled.
    agent->SetStopped(false);
    harness.Advance(100);
    EXPECT_NE(Where(), (Vector3{1, 1, 0}));
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->SetDestination({1, 3, 0}));
}

namespace {

// The presenter's walk, awaiting arrival under the figure's destroy token.
vt::tasks::Task<> WalkAsync(vt::tasks::FrameScheduler& scheduler, vt::engine::ComponentHandle<NavAgent2D> agent,
                            std::string& outcome) {
    // Taken before the first wait, while the agent surely exists; the coroutine keeps its own copy
    // for the time after the agent is gone.
    const vt::tasks::CancellationToken token = agent->DestroyToken();
    agent->SetDestination({5, 1, 0});
    try {
        // The handle is tested before it is used, so a destroyed agent yields false instead of
        // being dereferenced. Such a wait could never end by itself; the token ends it.
        const auto arrived = [agent] { return agent && !agent->HasPath(); };
        co_await vt::tasks::WaitUntil(scheduler, arrived, token);
        outcome = "arrived";
    } catch (const vt::tasks::OperationCanceledException&) {
        outcome = "cancelled";
    }
}

}  // namespace

TEST_F(WalkTest, UnloadingDuringAWalkEndsTheWaitingFlow) {
    // The coroutine writes through a reference to this string, so it is declared before walk and
    // outlives it.
    std::string outcome;
    auto walk = WalkAsync(harness.Scheduler(), vt::engine::ComponentHandle<NavAgent2D>(agent->Self<NavAgent2D>()),
                          outcome);
    harness.Advance(300);
    EXPECT_TRUE(outcome.empty());
    ASSERT_TRUE(harness.Unload(deck));
    // No step lies between the unload and this check, so the cancellation must reach the coroutine
    // during Unload itself.
    EXPECT_EQ(outcome, "cancelled");
    EXPECT_TRUE(walk.IsCompleted());
    harness.Step(3);
}

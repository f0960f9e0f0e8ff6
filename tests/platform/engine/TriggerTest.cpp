/*
 * Moves colliders into and out of a trigger area and checks which enter, stay and exit events each
 * harness step delivers. The fixture loads the scene and subscribes to the area's three streams,
 * writing enters and exits as text and counting stays. Tests change positions or state, step the
 * harness, compare the text and clear it before the next stage. Two of them disable or destroy
 * objects from inside an enter handler, while the step is still delivering.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/TriggerSystem.hpp"
#include "support/engine/EngineHarness.hpp"

using vt::engine::Collider2D;
using vt::engine::GameObject;
using vt::test::EngineHarness;

namespace {

class TriggerTest : public testing::Test {
protected:
    TriggerTest() {
        // The area has no position and so sits at the origin, covering -1 to 1 on both axes. The
        // other three start clear of it, so no pair exists until a test moves something.
        harness.AddScene("Deck", R"({ "objects": [
            { "name": "Area", "components": [ { "type": "Collider2D", "fields": { "isTrigger": true, "size": [2, 2] } } ] },
            { "name": "P1", "position": [10, 0], "components": [ { "type": "Collider2D", "fields": { "circle": true, "radius": 0.2 } } ] },
            { "name": "P2", "position": [-10, 0], "components": [ { "type": "Collider2D", "fields": { "size": [0.2, 0.2] } } ] },
            { "name": "Far", "position": [5, 5], "components": [ { "type": "Collider2D" } ] } ] })");
        deck = harness.Load("Deck");
        area = deck->Find("Area")->Get<Collider2D>();
        Record(*area, "area");
    }

    // Both walk into the area (they start outside it).
    void EnterBoth() {
        // Both end up well inside the area but apart from each other: P1 spans 0.3 to 0.7 and P2
        // -0.6 to -0.4 on the x axis. Events follow only with the next step.
        deck->Find("P1")->GetTransform().SetPosition({0.5F, 0, 0});
        deck->Find("P2")->GetTransform().SetPosition({-0.5F, 0, 0});
    }

    // The handlers outlive this call, so they copy name. The constructor calls this for the area,
    // ahead of any handler a test adds.
    void Record(Collider2D& collider, const std::string& name) {
        subscriptions.push_back(collider.EnterObservable().Subscribe(
            [this, name](Collider2D* other) { events.push_back(name + " enter " + other->Owner().Name()); }));
        subscriptions.push_back(collider.ExitObservable().Subscribe(
            [this, name](Collider2D* other) { events.push_back(name + " exit " + other->Owner().Name()); }));
        subscriptions.push_back(collider.StayObservable().Subscribe([this, name](Collider2D*) { ++stays; }));
    }

    EngineHarness harness;
    std::shared_ptr<vt::engine::Scene> deck;
    Collider2D* area = nullptr;
    std::vector<std::string> events;
    // Declared after harness and events, so it is destroyed before them; the recording handlers
    // write to this fixture's members.
    std::vector<vt::rx::Subscription> subscriptions;
    int stays = 0;
};

}  // namespace

TEST_F(TriggerTest, TwoCollidersInOneAreaGiveTwoEntersAndEachLeavesOnItsOwn) {
    EnterBoth();
    harness.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"area enter P1", "area enter P2"}));
    events.clear();
    harness.Step(2);
    // Two pairs over two steps make 4, which also shows that the step of the enters counted no
    // stays.
    EXPECT_EQ(stays, 4);
    // P1's nearest point is now at 3 - 0.2 = 2.8, well past the area's edge at 1.
    deck->Find("P1")->GetTransform().SetPosition({3, 0, 0});
    harness.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"area exit P1"}));
    events.clear();
    deck->Find("P2")->Destroy();
    harness.Step();  // the exit comes in the destroy step
    EXPECT_EQ(events, (std::vector<std::string>{"area exit P2"}));
    EXPECT_EQ(harness.Engine().Triggers().PairCount(), 0U);
}

TEST_F(TriggerTest, AColliderDisabledInsideADeliveryGetsNoMoreEventsOfThatStep) {
    auto* p1 = deck->Find("P1")->Get<Collider2D>();
    bool disableOnce = true;
    subscriptions.push_back(area->EnterObservable().Subscribe([&](Collider2D* other) {
        // The exchange lets this fire once only. P1 enters again after the area is enabled below,
        // and a second disabling there would hold back P2's enter.
        if (other == p1 && std::exchange(disableOnce, false)) {
            area->SetEnabled(false);
        }
    }));
    EnterBoth();
    harness.Step();
    // Enter P1, then the area went: exits for the pair that stood, and P2's enter never comes.
    EXPECT_EQ(events, (std::vector<std::string>{"area enter P1", "area exit P1"}));
    events.clear();
    harness.Step();
    EXPECT_TRUE(events.empty());
    // Nothing has moved since, yet both enters come: disabling ended the old pair, so the overlaps
    // count as new.
    area->SetEnabled(true);
    harness.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"area enter P1", "area enter P2"}));
}

TEST_F(TriggerTest, ShapesOverlapOnlyWhenTheyCrossNotWhenTheyTouch) {
    EnterBoth();
    auto* p2 = deck->Find("P2")->Get<Collider2D>();
    auto* far = deck->Find("Far")->Get<Collider2D>();
    // Overlaps is asked directly, with no step since the moves, so it must work from the current
    // positions.
    EXPECT_TRUE(vt::engine::TriggerSystem::Overlaps(*area, *p2));
    EXPECT_FALSE(vt::engine::TriggerSystem::Overlaps(*area, *far));
    // Far's left edge is at 1.5 - 0.5 = 1, exactly the area's right edge, and that does not count
    // as overlap.
    far->Owner().GetTransform().SetPosition({1.5, 0, 0});  // its edge on the area's edge
    EXPECT_FALSE(vt::engine::TriggerSystem::Overlaps(*area, *far));
    far->SetPolygon({{-0.5F, -0.5F}, {0.5F, -0.5F}, {0, 0.5F}});
    // The triangle's lower left corner now lies at (0.9, -0.5), just inside the area's edge at 1.
    far->Owner().GetTransform().SetPosition({1.4F, 0, 0});
    EXPECT_TRUE(vt::engine::TriggerSystem::Overlaps(*area, *far));
}

TEST_F(TriggerTest, ATriggerHandlerMayDestroyEitherObject) {
    subscriptions.push_back(area->EnterObservable().Subscribe([&](Collider2D* other) {
        // Destroys the objects of the pair being delivered. P2 survives because its own enter,
        // which would destroy it too, is never delivered.
        other->Owner().Destroy();
        area->Owner().Destroy();
    }));
    EnterBoth();
    harness.Step();
    // P1's enter destroyed both: P2's enter of this step never comes, and the
    // pairs end in the destroy step.
    EXPECT_EQ(events, (std::vector<std::string>{"area enter P1"}));
    EXPECT_EQ(deck->Find("Area"), nullptr);
    EXPECT_EQ(deck->Find("P1"), nullptr);
    EXPECT_NE(deck->Find("P2"), nullptr);
    EXPECT_EQ(harness.Engine().Triggers().PairCount(), 0U);
    // Runs on after both objects are gone, so a leftover pair or reference in the trigger system
    // would be met here.
    harness.Step(2);
}

/*
 * Runs scene transits against a fake that logs its loads and unloads, and checks their order,
 * queueing, failure handling and reset. A transit is a task that moves on as frames are stepped,
 * so tests start one, call StepUntil and then read Result. The busy flag is checked at both ends,
 * because transits that wait depend on it being cleared after success and failure alike.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <stdexcept>
#include <string>
#include <vector>

#include "../SceneFakes.hpp"
#include "StreamRecorder.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "rx/Unit.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {
namespace {

using tasks::ManualFrameScheduler;
using testing::FakeScenes;
using testing::StreamRecorder;
using Names = std::vector<std::string>;

class TransitEntityTest : public ::testing::Test {
protected:
    // Completion is tested before each step, so tasks that are already done cost no frame. A
    // faulted task counts as completed, which lets the failure tests use this too. The frame limit
    // turns a transit that hangs into a failure; FAIL leaves only this helper, and the calling
    // test goes on.
    void StepUntil(const std::vector<const tasks::Task<>*>& tasks, int maxFrames = 200) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            bool all = true;
            for (const auto* task : tasks) {
                all = all && task->IsCompleted();
            }
            if (all) {
                return;
            }
            scheduler.StepFrame();
        }
        FAIL() << "the transits did not finish";
    }

    ManualFrameScheduler scheduler;
    std::shared_ptr<FakeScenes> scenes =
        std::make_shared<FakeScenes>(scheduler, Names{"Common", "Scenario", "Deck", "Daily"});
    // The same fake serves as loader and as manager, so loads and unloads land in one log and
    // their order can be compared.
    std::shared_ptr<TransitEntity> transit =
        TransitEntity::Create(scenes, scenes, scheduler);
};

// A transit keeps its entity alive while it runs, so an entity that is not
// shared would fail its first transit: there is no way to make one.
TEST(TransitEntity, IsOnlyEverMadeShared) {
    // The trait judges access from outside the class, so a constructor that callers may not use
    // counts as none.
    EXPECT_FALSE((std::is_constructible_v<TransitEntity, std::shared_ptr<ISceneLoader>,
                                          std::shared_ptr<ISceneManager>, tasks::FrameScheduler&>));
}

TEST_F(TransitEntityTest, UnloadsTheBaseAndTheRoomThenLoadsTheRoomThenTheBase) {
    auto task = transit->TransitModeAsync(SceneName::Cafeteria, SceneName::Event);
    // The flag is set by the call itself, before any frame is stepped.
    EXPECT_TRUE(transit->IsBusy());
    StepUntil({&task});
    // Result rethrows an error from the transit, so a failed run shows up here and not as a
    // puzzling log below.
    task.Result();

    EXPECT_EQ(scenes->log,
              (Names{"unload Daily", "unloaded Daily", "unload Deck", "unloaded Deck",
                     "load Cafeteria", "loaded Cafeteria", "load Event", "loaded Event"}));
    EXPECT_EQ(scenes->Names(), (Names{"Common", "Scenario", "Cafeteria", "Event"}));
    for (const auto& call : scenes->loadCalls) {
        EXPECT_EQ(call.mode, LoadSceneMode::Additive);
        EXPECT_EQ(call.relationship, LoadSceneRelationship::None);
        EXPECT_FALSE(call.hasExtraBindings);
        EXPECT_FALSE(call.hasLateBindings);
    }
    EXPECT_FALSE(transit->IsBusy());
}

TEST_F(TransitEntityTest, TransitsAskedForInOneFrameRunInOrderOneAtATime) {
    // Three, so that a transit ending releases only the next waiter: the one
    // after it must see the flag set again.
    auto first = transit->TransitModeAsync(SceneName::Cafeteria, SceneName::Event);
    auto second = transit->TransitModeAsync(SceneName::Corridor, SceneName::Daily);
    auto third = transit->TransitModeAsync(SceneName::Archive, SceneName::Event);
    StepUntil({&first, &second, &third});
    first.Result();
    second.Result();
    third.Result();

    EXPECT_EQ(scenes->maxInFlight, 1);
    // The second transit unloads Event and Cafeteria, which the first one loaded. What to unload
    // is therefore looked up when a transit gets its turn, not when it is asked for; otherwise it
    // would try Daily and Deck again.
    EXPECT_EQ(scenes->Starts(),
              (Names{"unload Daily", "unload Deck", "load Cafeteria", "load Event",      //
                     "unload Event", "unload Cafeteria", "load Corridor", "load Daily",  //
                     "unload Daily", "unload Corridor", "load Archive", "load Event"}));
    EXPECT_EQ(scenes->Names(), (Names{"Common", "Scenario", "Archive", "Event"}));
    EXPECT_FALSE(transit->IsBusy());
}

TEST_F(TransitEntityTest, AFailedLoadClearsTheBusyFlagAndReachesTheCaller) {
    scenes->failingLoads = {"Cafeteria"};
    auto failing = transit->TransitModeAsync(SceneName::Cafeteria, SceneName::Event);
    auto next = transit->TransitModeAsync(SceneName::Corridor, SceneName::Daily);
    StepUntil({&failing});
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    // The flag is clear here although another transit is still waiting: that one sets it only in a
    // later frame.
    EXPECT_FALSE(transit->IsBusy());

    // The failed transit had already unloaded Daily and Deck, so this one starts with just Common
    // and Scenario and has to manage without a base or a room to unload.
    StepUntil({&next});
    next.Result();
    EXPECT_EQ(scenes->Names(), (Names{"Common", "Scenario", "Corridor", "Daily"}));
    EXPECT_FALSE(transit->IsBusy());

    scenes->refusedLoads = {"Event"};
    auto refused = transit->TransitModeAsync(SceneName::Deck, SceneName::Event);
    StepUntil({&refused});
    EXPECT_THROW(refused.Result(), std::runtime_error);
    EXPECT_FALSE(transit->IsBusy());
}

TEST_F(TransitEntityTest, ResetKeepsTheFirstAndThePermanentScenesThenAnnouncesIt) {
    scenes = std::make_shared<FakeScenes>(
        scheduler, Names{"Loading", "Common", "", "Scenario", "Basement", "Event"});
    // The transit made by the fixture still works on the old fake, so a new one is built for the
    // new list.
    transit = TransitEntity::Create(scenes, scenes, scheduler);
    // A scene still loading is unloaded only once its load has finished.
    scenes->Scene("Event")->loaded = false;
    StreamRecorder<rx::Unit> reset(transit->ResetObservable());

    auto task = transit->ResetAsync();
    // With Event still loading, these frames must start no unload at all. Basement is not taken
    // ahead of it either, as the empty log shows.
    scheduler.StepFrame();
    scheduler.StepFrame();
    EXPECT_TRUE(scenes->log.empty());
    scenes->Scene("Event")->loaded = true;
    StepUntil({&task});
    task.Result();

    // Unloading runs from the end of the list, so Event goes before Basement. Loading stays
    // because it is the first scene.
    EXPECT_EQ(scenes->Starts(), (Names{"unload Event", "unload Basement"}));
    EXPECT_EQ(scenes->Names(), (Names{"Loading", "Common", "", "Scenario"}));
    EXPECT_EQ(reset.items.size(), 1u);
    EXPECT_FALSE(transit->IsBusy());
}

}  // namespace
}  // namespace vt

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "SceneFakes.hpp"
#include "domain/ContainerExtensions.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {
namespace {

using tasks::ManualFrameScheduler;
using testing::FakeScenes;

TEST(ContainerExtensions, LoadsTheSceneByNameAndEndsAtTheEndOfTheFrameItIsDone) {
    ManualFrameScheduler scheduler;
    FakeScenes scenes(scheduler, {"Common"});
    scenes.framesPerOperation = 2;
    int lateBindings = 0;
    auto task = ContainerExtensions::LoadCustomSceneAsync(
        scheduler, scenes, SceneName::Cafeteria, LoadSceneMode::Single, {},
        LoadSceneRelationship::Child, [&](di::Context&) { ++lateBindings; });

    ASSERT_EQ(scenes.loadCalls.size(), 1u);
    const auto& call = scenes.loadCalls.front();
    EXPECT_EQ(call.sceneName, "Cafeteria");
    EXPECT_EQ(call.mode, LoadSceneMode::Single);
    EXPECT_FALSE(call.hasExtraBindings);
    EXPECT_EQ(call.relationship, LoadSceneRelationship::Child);
    EXPECT_TRUE(call.hasLateBindings);

    scheduler.StepFrame();
    EXPECT_FALSE(task.IsCompleted());

    // The second frame finishes the load in its update; the task waits for
    // that frame's end.
    scheduler.BeginFrame(ManualFrameScheduler::DefaultFrame);
    scheduler.RunUpdate();
    EXPECT_TRUE(scenes.Scene("Cafeteria")->loaded);
    EXPECT_FALSE(task.IsCompleted());
    scheduler.RunLateUpdate();
    EXPECT_FALSE(task.IsCompleted());
    scheduler.RunEndOfFrame();
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
}

TEST(ContainerExtensions, ALoadThatFailsOrCannotStartEndsWithItsError) {
    ManualFrameScheduler scheduler;
    FakeScenes scenes(scheduler, {"Common"});
    scenes.failingLoads = {"Deck"};
    scenes.refusedLoads = {"Basement"};

    auto failing = ContainerExtensions::LoadCustomSceneAsync(scheduler, scenes, SceneName::Deck,
                                                             LoadSceneMode::Additive);
    auto refused = ContainerExtensions::LoadCustomSceneAsync(scheduler, scenes, SceneName::Basement,
                                                             LoadSceneMode::Additive);
    ASSERT_TRUE(refused.IsFaulted());
    EXPECT_THROW(refused.Result(), std::runtime_error);

    scheduler.StepFrame();
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_EQ(scenes.Names(), std::vector<std::string>{"Common"});
}

}  // namespace
}  // namespace vt

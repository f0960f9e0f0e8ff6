/*
 * Drives the game's scene loader and scene manager against a real engine scene manager inside the
 * test harness. Loads and unloads are only requested by a call and take effect when the harness
 * steps, so the tests check the state on both sides of a step. The loader and the manager are
 * given the same engine scenes, which is how a load made through one shows up in the other. The
 * last test goes through the container helper, which turns a load into an awaitable task.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "di/Context.hpp"
#include "di/Installer.hpp"
#include "domain/ContainerExtensions.hpp"
#include "domain/Enumerations.hpp"
#include "engine/core/Scene.hpp"
#include "support/engine/EngineHarness.hpp"
#include "views/shell/EngineSceneLoader.hpp"
#include "views/shell/EngineSceneManager.hpp"

using vt::test::EngineHarness;

namespace {

// A type bound nowhere else here, so resolving it proves that the extra bindings ran on the new
// scene's context.
struct Marker {
    std::string from;
};

// Registers three empty scenes by name without loading them; each test makes its own loader and
// chooses the parent context it needs.
class EngineSceneAdaptersTest : public testing::Test {
protected:
    EngineSceneAdaptersTest() {
        harness.AddScene("Common", R"({ "scene": "Common" })");
        harness.AddScene("Scenario", R"({ "scene": "Scenario" })");
        harness.AddScene("Deck", R"({ "scene": "Deck" })");
    }

    EngineHarness harness;
    // The manager is initialised from the harness's engine, so it has to be declared after the
    // harness.
    vt::EngineSceneManager manager{harness.Engine().Scenes()};
};

}  // namespace

TEST_F(EngineSceneAdaptersTest, TheCountFollowsTheEnginesScenesThroughLoadAndUnload) {
    vt::EngineSceneLoader loader(harness.Engine().Scenes(), &harness.Project());
    const vt::ILoadedScenes& loaded = manager;
    const auto common = loader.LoadSceneAsync("Common", vt::LoadSceneMode::Additive, {},
                                              vt::LoadSceneRelationship::None, {});
    // A requested scene is counted at once, although IsLoaded stays false until the next step.
    // Code that reads the count must not take it for the number of finished loads.
    EXPECT_EQ(loaded.Count(), 1);
    EXPECT_FALSE(manager.GetSceneAt(0)->IsLoaded());
    harness.Step();
    EXPECT_TRUE(common->IsDone());
    EXPECT_EQ(manager.GetSceneAt(0)->Name(), "Common");
    EXPECT_TRUE(manager.GetSceneAt(0)->IsLoaded());

    auto scenario = loader.LoadSceneAsync("Scenario", vt::LoadSceneMode::Additive, {},
                                          vt::LoadSceneRelationship::None, {});
    harness.Step();
    EXPECT_EQ(loaded.Count(), 2);
    const auto unload = manager.UnloadSceneAsync(manager.GetSceneAt(1));
    // An unload works the other way round: the scene is still counted until the step completes it,
    // and then the count falls from 2 to 1.
    EXPECT_EQ(loaded.Count(), 2);
    harness.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(unload->Error(), nullptr);
    EXPECT_EQ(loaded.Count(), 1);
    // An index past the end throws instead of answering null.
    EXPECT_THROW(manager.GetSceneAt(5), std::out_of_range);
}

TEST_F(EngineSceneAdaptersTest, ExtraBindingsAndTheChildRelationshipReachTheNewContext) {
    vt::di::Context& project = harness.Project();
    vt::EngineSceneLoader loader(harness.Engine().Scenes(), &project);
    // Both callbacks append to this string, so its final text records the order in which they ran
    // as well as the fact that each ran once.
    std::string order;
    const auto operation = loader.LoadSceneAsync(
        "Deck", vt::LoadSceneMode::Additive,
        [&](vt::di::Context& context) {
            order += "early ";
            context.BindInstance(std::make_shared<Marker>(Marker{"extra"}));
        },
        vt::LoadSceneRelationship::Child, [&](vt::di::Context&) { order += "late"; });
    harness.Step();
    ASSERT_TRUE(operation->IsDone());
    EXPECT_EQ(order, "early late");
    const auto deck = harness.Engine().Scenes().Find("Deck");
    EXPECT_EQ(deck->GetContext()->Resolve<Marker>()->from, "extra");
    // The Child relationship makes the context given to the loader the first parent of the scene's
    // context.
    EXPECT_EQ(deck->GetContext()->Parents().front(), &project);
}

TEST_F(EngineSceneAdaptersTest, ASingleLoadReplacesEveryScene) {
    // No parent context is passed; the loads in this test use no relationship.
    vt::EngineSceneLoader loader(harness.Engine().Scenes(), nullptr);
    loader.LoadSceneAsync("Common", vt::LoadSceneMode::Additive, {}, vt::LoadSceneRelationship::None, {});
    loader.LoadSceneAsync("Scenario", vt::LoadSceneMode::Additive, {}, vt::LoadSceneRelationship::None, {});
    harness.Step();
    loader.LoadSceneAsync("Deck", vt::LoadSceneMode::Single, {}, vt::LoadSceneRelationship::None, {});
    // The single load is given two steps here, where the additive loads above were done after one.
    // Both earlier scenes must then be gone, so the count is 1 and not 3.
    harness.Step(2);
    ASSERT_EQ(manager.Count(), 1);
    EXPECT_EQ(manager.GetSceneAt(0)->Name(), "Deck");
}

TEST_F(EngineSceneAdaptersTest, TheContainerHelperAwaitsTheLoadAndItsFailure) {
    vt::EngineSceneLoader loader(harness.Engine().Scenes(), nullptr);
    auto task = vt::ContainerExtensions::LoadCustomSceneAsync(harness.Scheduler(), loader, vt::SceneName::Deck,
                                                              vt::LoadSceneMode::Additive);
    harness.Step(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(manager.Count(), 1);

    // The fixture never registers a scene for Event, so this load must fail. The call itself still
    // returns a task, and the failure is found there as a fault once the steps have run.
    auto missing = vt::ContainerExtensions::LoadCustomSceneAsync(harness.Scheduler(), loader, vt::SceneName::Event,
                                                                 vt::LoadSceneMode::Additive);
    harness.Step(3);
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_TRUE(missing.IsFaulted());
}

// The scenario stage as the event runner drives it: an event's label played
// through the event presenter on the real scenario engine, with the game's
// commands in it, reaching the holders the rules subscribe to in the order
// the script gives; then the same event saved in the middle and resumed.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "adapters/presenters/event/EventPresenter.hpp"
#include "commands/CommandWorld.hpp"
#include "domain/EventKey.hpp"

namespace vt::testing {
namespace {

using namespace std::chrono_literals;

class ScenarioStage : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.Boot("params.tsv", {"event_stage.tsv"})); }

    // Steps frames, tapping every page, until the task has completed.
    bool ReadThrough(const tasks::Task<>& task, int limit = 1000) {
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) {
            if (world.harness.engine.IsWaitingForInput()) {
                world.harness.Tap();
            }
            world.harness.StepFrame();
        }
        return task.IsCompleted();
    }

    // Steps frames without tapping until the task has completed.
    bool Run(const tasks::Task<>& task, int limit = 1000) {
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) {
            world.harness.StepFrame();
        }
        return task.IsCompleted();
    }

    CommandWorld world;
    EventPresenter presenter{world.harness.engine, world.harness.scheduler};
};

TEST_F(ScenarioStage, AnEventsCommandsReachTheRulesInTheScriptsOrder) {
    auto play = presenter.PlayAsync(EventKey::D_GOCHISO);

    ASSERT_TRUE(ReadThrough(play));
    play.Result();
    EXPECT_EQ(world.published,
              (std::vector<std::string>{"fade out", "scene Cafeteria", "placed (1,-2) Front",
                                        "fade in", "hp Down 10", "interest up Ebisu 5", "eat"}));
}

TEST_F(ScenarioStage, AnEventSavedMidwayResumesAtItsPageWithoutRepeatingTheCommandsBefore) {
    auto play = presenter.PlayAsync(EventKey::D_GOCHISO);
    for (int i = 0; i < 500 && !world.harness.engine.IsWaitingForInput(); ++i) {
        world.harness.StepFrame();
    }
    ASSERT_EQ(world.harness.presentation.lastPage->text, "いただきます");
    presenter.Save(3);
    presenter.EndEvent();
    ASSERT_TRUE(ReadThrough(play));
    world.published.clear();

    auto setUp = presenter.SetUpForLoadAsync(3, EventKey::D_GOCHISO, world.harness.now + 2s);
    ASSERT_TRUE(Run(setUp));
    EXPECT_EQ(world.harness.presentation.lastPage->text, "いただきます");
    auto waiting = presenter.ScenarioWaitingAsync();
    ASSERT_TRUE(ReadThrough(waiting));

    EXPECT_EQ(world.published,
              (std::vector<std::string>{"hp Down 10", "interest up Ebisu 5", "eat"}));
}

}  // namespace
}  // namespace vt::testing

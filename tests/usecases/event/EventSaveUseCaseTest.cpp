// The save and load buttons of the event stage.

#include <gtest/gtest.h>

#include "StageWorld.hpp"

namespace vt {
namespace {

using testing::StageWorld;

// The replay flag is set before the stage is built, since building is the moment when the buttons
// are decided.
TEST(EventSaveUseCase, ButtonsCanBeTappedInAnEventButNotInAReplayFromTheEventList) {
    for (const bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay" : "event");
        StageWorld world;
        if (replay) {
            world.event->StartEventLog();
        }
        world.BuildStage();
        EXPECT_EQ(world.saveButton->IsActive, !replay);
        EXPECT_EQ(world.loadButton->IsActive, !replay);
        // Adding both counters shows that a button is set exactly once, not switched on first and
        // then corrected.
        EXPECT_EQ(
            world.saveButton->ActivateCalls.Count() + world.saveButton->DeactivateCalls.Count(),
            1U);
    }
}

TEST(EventSaveUseCase, ATapOpensItsScreenWithoutAskingAgain) {
    StageWorld world;
    world.BuildStage();
    // The replay flag set later does not matter: the buttons were decided.
    world.event->StartEventLog();
    world.saveButton->ClickSubject.OnNext({});
    world.loadButton->ClickSubject.OnNext({});
    // A second tap opens the load screen again, hence two opens against one for saving.
    world.loadButton->ClickSubject.OnNext({});
    EXPECT_EQ(world.savePresenter->OpenCalls.Count(), 1U);
    EXPECT_EQ(world.loadPresenter->OpenCalls.Count(), 2U);
}

TEST(EventSaveUseCase, EachStageOfAReplayDecidesAgainWithTheSameFlag) {
    StageWorld world;
    world.event->StartEventLog();
    world.BuildStage();
    // Building twice gives two decisions, so the save button is deactivated twice and never
    // activated in between.
    world.BuildStage();
    EXPECT_EQ(world.saveButton->DeactivateCalls.Count(), 2U);
    EXPECT_TRUE(world.saveButton->ActivateCalls.Empty());
    world.DisposeStage();
    // Once the stage is disposed, a tap must open nothing.
    world.saveButton->ClickSubject.OnNext({});
    EXPECT_TRUE(world.savePresenter->OpenCalls.Empty());
}

}  // namespace
}  // namespace vt

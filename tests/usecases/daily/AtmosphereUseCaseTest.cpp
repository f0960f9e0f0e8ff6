/*
 * Runs the atmosphere use case on a real clock with a recording presenter: the light is set once
 * on Initialize, then on each change of time until Dispose.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "support/presenters/FakeAtmospherePresenter.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/daily/AtmosphereUseCase.hpp"

namespace vt {
namespace {

TEST(AtmosphereUseCase, TheLightFollowsTheClockFromTheMomentTheSceneIsBuilt) {
    tasks::ManualFrameScheduler scheduler;
    auto time = std::make_shared<TimeEntity>(scheduler, GameDate::Satsuki, GameTime(17, 58));
    time->Initialize();
    auto presenter = std::make_shared<fakes::FakeAtmospherePresenter>();
    AtmosphereUseCase useCase(time, presenter);

    useCase.Initialize();
    time->TimeIncrement(1);
    // A GameTime argument is a span to add: 17:59 plus two hours gives 19:59.
    time->TimeIncrement(GameTime(2, 0));
    time->TimeIncrement(GameTime(0, 0));  // no change, nothing to light

    EXPECT_EQ(presenter->SetTimeCalls.All(),
              (std::vector<GameTime>{GameTime(17, 58), GameTime(17, 59), GameTime(19, 59)}));

    useCase.Dispose();
    // The clock still moves on, but the disposed use case no longer listens, so the count stays at
    // three.
    time->TimeIncrement(1);
    EXPECT_EQ(presenter->SetTimeCalls.Count(), 3u);
}

}  // namespace
}  // namespace vt

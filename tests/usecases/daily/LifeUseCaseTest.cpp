#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/Hp.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "support/presenters/FakeInformationUiPresenter.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/daily/LifeUseCase.hpp"

namespace vt {
namespace {

class LifeUseCaseTest : public ::testing::Test {
protected:
    // Free play entered at `now`, the drain having last counted at 06:00.
    void Enter(GameTime now) {
        time = std::make_shared<TimeEntity>(scheduler, GameDate::Uduki, now);
        time->Initialize();
        useCase = std::make_unique<LifeUseCase>(hpEntity, saveDataEntity, time, presenter);
        useCase->Initialize();
    }

    std::vector<float> Gauge() const { return presenter->UpdateHpViewCalls.All(); }

    tasks::ManualFrameScheduler scheduler;
    std::shared_ptr<HpEntity> hpEntity = std::make_shared<HpEntity>();
    std::shared_ptr<SaveDataEntity> saveDataEntity = std::make_shared<SaveDataEntity>();
    std::shared_ptr<fakes::FakeInformationUiPresenter> presenter =
        std::make_shared<fakes::FakeInformationUiPresenter>();
    std::shared_ptr<TimeEntity> time;
    std::unique_ptr<LifeUseCase> useCase;
};

TEST_F(LifeUseCaseTest, EnteringBetweenTwoDrainsDrainsNothingUntilTheNextTen) {
    Enter(GameTime(6, 5));
    EXPECT_EQ(hpEntity->Value(), Hp(100));
    EXPECT_EQ(Gauge(), (std::vector<float>{1.0f}));

    for (int minute = 0; minute < 4; ++minute) {
        time->TimeIncrement(1);  // 06:06 to 06:09: published, not drained
    }
    EXPECT_EQ(hpEntity->Value(), Hp(100));
    time->TimeIncrement(1);  // 06:10
    EXPECT_EQ(hpEntity->Value(), Hp(99));
    EXPECT_EQ(saveDataEntity->Hp, 99);
    // One gauge update per clock update, and one more for the drain itself.
    EXPECT_EQ(Gauge().size(), 7u);
    EXPECT_FLOAT_EQ(Gauge().back(), 0.99f);
}

TEST_F(LifeUseCaseTest, TheFirstDrainIsShownOnceAndReachesTheSaveMirror) {
    // An hour passed while no base scene fed the drain: entering takes it at
    // once. The gauge is set once, after the drain, and the mirror follows.
    Enter(GameTime(7, 0));
    EXPECT_EQ(hpEntity->Value(), Hp(94));
    ASSERT_EQ(Gauge().size(), 1u);
    EXPECT_FLOAT_EQ(Gauge().front(), 0.94f);
    EXPECT_EQ(saveDataEntity->Hp, 94);
}

TEST_F(LifeUseCaseTest, AJumpOfTheClockDrainsItsWholeTensAtOnce) {
    Enter(GameTime(13, 0));
    presenter->UpdateHpViewCalls.Clear();
    const Hp before = hpEntity->Value();

    time->TimeIncrement(GameTime(1, 0));  // a time skip of one hour

    EXPECT_EQ(hpEntity->Value(), before - Hp(6));
    EXPECT_EQ(saveDataEntity->Hp, (before - Hp(6)).GetIntValue());
    ASSERT_FALSE(Gauge().empty());
    EXPECT_FLOAT_EQ(Gauge().back(), (before - Hp(6)) / Hp(100));
}

TEST_F(LifeUseCaseTest, RecoveriesAndANewMaximumReachTheMirror) {
    Enter(GameTime(8, 0));  // 88
    hpEntity->Recover(Hp(5));
    EXPECT_EQ(saveDataEntity->Hp, 93);
    EXPECT_FLOAT_EQ(Gauge().back(), 0.93f);

    hpEntity->SetMaxHp(Hp(120));
    EXPECT_EQ(saveDataEntity->MaxHp, 120);
    EXPECT_EQ(saveDataEntity->Hp, 113);
}

TEST_F(LifeUseCaseTest, AfterDisposeTheClockNoLongerDrains) {
    Enter(GameTime(6, 0));
    useCase->Dispose();
    time->TimeIncrement(GameTime(2, 0));
    hpEntity->Recover(Hp(1));

    EXPECT_EQ(hpEntity->Value(), Hp(100));
    EXPECT_EQ(Gauge().size(), 1u);
}

}  // namespace
}  // namespace vt

#include <gtest/gtest.h>

#include <memory>

#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/Hp.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/event/EventLifeUseCase.hpp"

namespace vt {
namespace {

TEST(EventLifeUseCase, DuringAnEventHpDrainsButNeverBelowOneAndTheMirrorFollows) {
    tasks::ManualFrameScheduler scheduler;
    auto hp = std::make_shared<HpEntity>(Hp(3), Hp(100));
    hp->SetEvent(HpEntity::HpEvent::Start);
    auto saveData = std::make_shared<SaveDataEntity>();
    // 06:20: the drain counted from 06:00 takes 2 HP on entering.
    auto time = std::make_shared<TimeEntity>(scheduler, GameDate::Haduki, GameTime(6, 20));
    time->Initialize();
    EventLifeUseCase useCase(hp, saveData, time);

    useCase.Initialize();
    // The HP stream is watched before the clock: the first drain is mirrored.
    EXPECT_EQ(hp->Value(), Hp(1));
    EXPECT_EQ(saveData->Hp, 1);

    time->TimeIncrement(GameTime(3, 0));
    EXPECT_EQ(hp->Value(), Hp(1));
    EXPECT_EQ(saveData->Hp, 1);

    hp->Recover(Hp(40));
    EXPECT_EQ(saveData->Hp, 41);
    time->TimeIncrement(GameTime(0, 30));
    EXPECT_EQ(saveData->Hp, 38);
    // The maximum is not mirrored in event mode.
    hp->SetMaxHp(Hp(150));
    EXPECT_EQ(saveData->MaxHp, 100);

    useCase.Dispose();
    time->TimeIncrement(GameTime(1, 0));
    EXPECT_EQ(hp->Value(), Hp(88));  // the raise of 50 only, no drain
}

}  // namespace
}  // namespace vt

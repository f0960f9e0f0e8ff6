/*
 * Checks which dish is put on the cafeteria table and what eating it changes, running the meal
 * rule on real health, save, scene and time entities with a fake presenter and eat command. Each
 * visit builds a new rule, clock and presenter, while health, save data, scene and command last
 * for the whole test, so a meal recorded on one visit decides the table on the next. The dish is
 * settled on entering; the eat command then feeds the player, and a meal settled for that visit is
 * written to the save data. The record and the base scene must therefore be set before the visit
 * they are meant to affect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/Enumerations.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/Hp.hpp"
#include "domain/ISceneManager.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "support/commands/FakeCommands.hpp"
#include "support/presenters/FakeFoodPresenter.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/daily/EatUseCase.hpp"

namespace vt {
namespace {

// The meal rules read only the base scene, never the loaded scenes.
class NoScenes final : public ISceneManager {
public:
    // An empty scene list is enough to build the SceneEntity below.
    int SceneCount() const override { return 0; }
    std::shared_ptr<IScene> GetSceneAt(int) const override { return nullptr; }
    std::shared_ptr<ISceneOperation> UnloadSceneAsync(const std::shared_ptr<IScene>&) override {
        return nullptr;
    }
};

class EatUseCaseTest : public ::testing::Test {
protected:
    // One visit to the cafeteria; the previous visit's rule is gone.
    void Enter(GameDate date, GameTime time) {
        // The command outlives the visits, so an earlier rule still listening would feed the
        // player a second time on one Eat.
        useCase.reset();
        // A new presenter starts with empty call lists; Table and the call counts rely on that to
        // describe the current visit alone.
        presenter = std::make_shared<fakes::FakeFoodPresenter>();
        timeEntity = std::make_shared<TimeEntity>(scheduler, date, time);
        timeEntity->Initialize();
        useCase = std::make_unique<EatUseCase>(hpEntity, saveDataEntity, sceneEntity, timeEntity,
                                               command, presenter);
        useCase->Initialize();
    }

    // Sets the last eaten meal directly, without feeding the player. Call it before Enter, because
    // the rule reads the record when it decides the table.
    void Recorded(Dish dish, GameDate date) {
        saveDataEntity->LatestDish = dish;
        saveDataEntity->LatestMealDate = date;
    }

    // The dish on the table after entering, if any.
    std::optional<FoodKey> Table() const {
        // Any clearing counts as an empty table, whatever its order relative to the serving. That
        // holds because a visit serves at most once and a clearing comes either instead of it or
        // after it.
        if (presenter->SetDishesCalls.Empty() || !presenter->ClearDishesCalls.Empty()) {
            return std::nullopt;
        }
        return presenter->SetDishesCalls.Last();
    }

    // Declared first, so it is destroyed after the clock that is built on it.
    tasks::ManualFrameScheduler scheduler;
    // Starts at 50 of 100, which leaves room for two meals of 20 before the maximum matters.
    std::shared_ptr<HpEntity> hpEntity = std::make_shared<HpEntity>(Hp(50), Hp(100));
    std::shared_ptr<SaveDataEntity> saveDataEntity = std::make_shared<SaveDataEntity>();
    std::shared_ptr<SceneEntity> sceneEntity =
        std::make_shared<SceneEntity>(std::make_shared<NoScenes>());
    std::shared_ptr<fakes::FakeCommandEat> command = std::make_shared<fakes::FakeCommandEat>();
    std::shared_ptr<fakes::FakeFoodPresenter> presenter;
    std::shared_ptr<TimeEntity> timeEntity;
    std::unique_ptr<EatUseCase> useCase;
};

// Tests both edges of each window: nothing until 5:59, breakfast 6:00 to 11:59, lunch 12:00 to
// 17:59, dinner 18:00 to 23:59.
TEST_F(EatUseCaseTest, EachMealIsServedInItsWindowUpToItsLastMinute) {
    struct Case {
        GameTime time;
        std::optional<Dish> meal;
    };
    const std::vector<Case> cases = {
        {GameTime(0, 0), std::nullopt},    {GameTime(5, 59), std::nullopt},
        {GameTime(6, 0), Dish::Breakfast}, {GameTime(11, 59), Dish::Breakfast},
        {GameTime(12, 0), Dish::Lunch},    {GameTime(17, 59), Dish::Lunch},
        {GameTime(18, 0), Dish::Dinner},   {GameTime(23, 59), Dish::Dinner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time.ToString());
        // The record holds a meal of another day.
        Recorded(Dish::Dinner, GameDate::Uduki);
        // The recorded dinner is from Uduki and the visit is in Yayoi, so even the 18:00 and 23:59
        // cases are served: the same dish on another date does not block a meal.
        Enter(GameDate::Yayoi, c.time);

        EXPECT_EQ(EatUseCase::MealAt(c.time), c.meal);
        if (c.meal) {
            EXPECT_EQ(Table(), EatUseCase::ChooseFood(GameDate::Yayoi, *c.meal));
        } else {
            EXPECT_TRUE(presenter->SetDishesCalls.Empty());
            // Outside the windows the table is actively cleared, not just left alone.
            EXPECT_EQ(presenter->ClearDishesCalls.Count(), 1u);
        }
    }
}

// Seven foods rotate, moving on by one each meal and three each day. Counting Mutsuki as 0, the
// position is day times 3 plus meal, modulo 7: Yayoi's lunch is 2 * 3 + 1 = 7, which wraps to 0,
// AppleRed, and Shiwasu's breakfast is 33, which gives 5, AppleIndigo.
TEST_F(EatUseCaseTest, TheDishChangesWithEveryMealAndEveryDay) {
    struct Case {
        GameDate date;
        FoodKey breakfast, lunch, dinner;
    };
    const std::vector<Case> cases = {
        {GameDate::Mutsuki, FoodKey::AppleRed, FoodKey::AppleOrange, FoodKey::AppleYellow},
        {GameDate::Kisaragi, FoodKey::AppleGreen, FoodKey::AppleBlue, FoodKey::AppleIndigo},
        {GameDate::Yayoi, FoodKey::ApplePurple, FoodKey::AppleRed, FoodKey::AppleOrange},
        {GameDate::Shiwasu, FoodKey::AppleIndigo, FoodKey::ApplePurple, FoodKey::AppleRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.MonthValue());
        EXPECT_EQ(EatUseCase::ChooseFood(c.date, Dish::Breakfast), c.breakfast);
        EXPECT_EQ(EatUseCase::ChooseFood(c.date, Dish::Lunch), c.lunch);
        EXPECT_EQ(EatUseCase::ChooseFood(c.date, Dish::Dinner), c.dinner);
    }
}

TEST_F(EatUseCaseTest, AMealEatenTodayIsNotServedAgainButYesterdaysDoesNotCount) {
    Recorded(Dish::Breakfast, GameDate::Uduki);
    // The last minute of breakfast, which is already eaten; one minute later the window changes
    // and lunch is served on the same date.
    Enter(GameDate::Uduki, GameTime(11, 59));
    EXPECT_EQ(Table(), std::nullopt);
    Enter(GameDate::Uduki, GameTime(12, 0));
    EXPECT_EQ(Table(), EatUseCase::ChooseFood(GameDate::Uduki, Dish::Lunch));

    Recorded(Dish::Lunch, GameDate::Uduki);
    // Same dish, next day: the date must match too before a meal counts as eaten.
    Enter(GameDate::Satsuki, GameTime(13, 0));
    EXPECT_EQ(Table(), EatUseCase::ChooseFood(GameDate::Satsuki, Dish::Lunch));
}

TEST_F(EatUseCaseTest, EatingFeedsThePlayerClearsTheTableAndRecordsTheMeal) {
    hpEntity->Recover(Hp(40));  // 90
    Enter(GameDate::Haduki, GameTime(12, 30));

    command->Eat();

    EXPECT_EQ(hpEntity->Value(), Hp(100));  // 20 more, capped at the maximum
    EXPECT_EQ(presenter->ClearDishesCalls.Count(), 1u);
    EXPECT_EQ(saveDataEntity->LatestDish, Dish::Lunch);
    EXPECT_EQ(saveDataEntity->LatestMealDate, GameDate::Haduki);

    // Still inside the lunch window, so the record written by Eat keeps the table empty until
    // dinner opens at 18:00.
    Enter(GameDate::Haduki, GameTime(17, 59));
    EXPECT_EQ(Table(), std::nullopt);
    Enter(GameDate::Haduki, GameTime(18, 0));
    EXPECT_EQ(Table(), EatUseCase::ChooseFood(GameDate::Haduki, Dish::Dinner));
}

TEST_F(EatUseCaseTest, TheTableIsDecidedOnEnteringAndTheServedMealIsWhatIsRecorded) {
    Enter(GameDate::Haduki, GameTime(11, 50));
    // Moves the clock from 11:50 to 12:10. The table is not served again, and Eat records the
    // breakfast chosen on entering instead of looking at the clock anew.
    timeEntity->TimeIncrement(GameTime(0, 20));  // lunch time while still at the table

    command->Eat();

    EXPECT_EQ(presenter->SetDishesCalls.Count(), 1u);
    EXPECT_EQ(saveDataEntity->LatestDish, Dish::Breakfast);
    EXPECT_EQ(saveDataEntity->LatestMealDate, GameDate::Haduki);
}

TEST_F(EatUseCaseTest, ANoMealVisitNeverWritesTheRecord) {
    // Breakfast was served on an earlier visit but not eaten; a load then
    // brought back a lunch eaten today.
    Enter(GameDate::Kannaduki, GameTime(7, 0));
    // Must come after the breakfast visit. If that uneaten breakfast carried over to a later
    // visit, Eat would overwrite this lunch.
    Recorded(Dish::Lunch, GameDate::Kannaduki);

    // Two different reasons for no meal: at 14:00 lunch is already eaten, at 2:00 no window is
    // open.
    for (const GameTime time : {GameTime(14, 0), GameTime(2, 0)}) {
        SCOPED_TRACE(time.ToString());
        Enter(GameDate::Kannaduki, time);
        command->Eat();  // a scenario feeds the player all the same
        EXPECT_EQ(saveDataEntity->LatestDish, Dish::Lunch);
        EXPECT_EQ(saveDataEntity->LatestMealDate, GameDate::Kannaduki);
    }
    // Two Eats without a served meal still gave 20 each: 50 + 20 + 20.
    EXPECT_EQ(hpEntity->Value(), Hp(90));

    // So lunch is not served a second time.
    Enter(GameDate::Kannaduki, GameTime(15, 0));
    EXPECT_EQ(Table(), std::nullopt);
}

TEST_F(EatUseCaseTest, DuringAnEventTheTableStaysEmptyButEatingStillFeeds) {
    // The base scene has to change before Enter, since the table is decided there.
    sceneEntity->ChangeBaseScene(SceneName::Event);
    Enter(GameDate::Haduki, GameTime(19, 0));
    EXPECT_EQ(Table(), std::nullopt);

    command->Eat();
    EXPECT_EQ(hpEntity->Value(), Hp(70));
    // The event keeps the dish off the table but the meal is still settled for the visit, so
    // eating at 19:00 uses up that day's dinner.
    EXPECT_EQ(saveDataEntity->LatestDish, Dish::Dinner);
    EXPECT_EQ(saveDataEntity->LatestMealDate, GameDate::Haduki);
}

TEST_F(EatUseCaseTest, AfterDisposeTheEatCommandIsNotHeard) {
    Enter(GameDate::Haduki, GameTime(8, 0));
    useCase->Dispose();
    command->Eat();
    EXPECT_EQ(hpEntity->Value(), Hp(50));
    // Breakfast and Mutsuki are what a new SaveDataEntity holds. An 8:00 meal would also record
    // Breakfast, so it is the date that proves nothing was written: it would have become Haduki.
    EXPECT_EQ(saveDataEntity->LatestDish, Dish::Breakfast);
    EXPECT_EQ(saveDataEntity->LatestMealDate, GameDate::Mutsuki);
}

}  // namespace
}  // namespace vt

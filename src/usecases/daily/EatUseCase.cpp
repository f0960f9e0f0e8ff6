/*
 * Initialize decides once which dish to serve and remembers it with its date; the Eat command
 * later uses that memory to record the meal. The save data's last dish and date link one visit to
 * the next, as they are compared on entry and written only by ClearDish.
 */
#include "usecases/daily/EatUseCase.hpp"

#include <stdexcept>
#include <utility>

#include "domain/EnumTraits.hpp"
#include "domain/Hp.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "rx/Subscription.hpp"
#include "usecases/ports/commands/ICommandEat.hpp"
#include "usecases/ports/presenters/IFoodPresenter.hpp"

namespace vt {

namespace {

constexpr GameTime LunchTime{12, 0};
constexpr GameTime DinnerTime{18, 0};
constexpr std::int32_t MealsPerDay = 3;
constexpr std::int32_t FoodCount = 7;

}  // namespace

EatUseCase::EatUseCase(std::shared_ptr<HpEntity> hpEntity,
                       std::shared_ptr<SaveDataEntity> saveDataEntity,
                       std::shared_ptr<const SceneEntity> sceneEntity,
                       std::shared_ptr<const TimeEntity> timeEntity,
                       std::shared_ptr<const ICommandEat> commandEat,
                       std::shared_ptr<IFoodPresenter> foodPresenter)
    : _hpEntity(std::move(hpEntity)),
      _saveDataEntity(std::move(saveDataEntity)),
      _sceneEntity(std::move(sceneEntity)),
      _timeEntity(std::move(timeEntity)),
      _commandEat(std::move(commandEat)),
      _foodPresenter(std::move(foodPresenter)) {
    if (!_hpEntity || !_saveDataEntity || !_sceneEntity || !_timeEntity || !_commandEat ||
        !_foodPresenter) {
        throw std::invalid_argument("EatUseCase needs every collaborator");
    }
}

void EatUseCase::Initialize() {
    const GameTime now = _timeEntity->TimeReactiveProperty().Value();
    const GameDate today = _timeEntity->DateReactiveProperty().Value();
    const std::optional<Dish> meal = MealAt(now);
    // Kind and date must both match. Lunch eaten today does not hold back today's dinner, nor does
    // a breakfast recorded on another date hold back today's.
    const bool eatenToday =
        meal && _saveDataEntity->LatestDish == *meal && _saveDataEntity->LatestMealDate == today;
    if (meal && !eatenToday) {
        // Meal and date are fixed at serving time. Breakfast served at 11:50 and eaten at 12:10 is
        // still recorded as breakfast.
        _setDish = meal;
        _setDishDate = today;
        _foodPresenter->SetDishes(ChooseFood(today, *meal));
    } else {
        // Nothing is served, so nothing is recorded either.
        _foodPresenter->ClearDishes();
    }
    // The presenter is called directly because ClearDish would record the meal as eaten. The
    // remembered dish stays set, so an Eat command during the event still records it.
    if (_sceneEntity->BaseScene() == SceneName::Event) {
        // A story event plays at the table; no dish is shown during it.
        _foodPresenter->ClearDishes();
    }
    _commandEat->EatObservable().Subscribe([this] { Eat(); }).AddTo(_disposables);
}

void EatUseCase::Dispose() {
    _disposables.Dispose();
}

std::optional<Dish> EatUseCase::MealAt(GameTime time) {
    if (time < GameTime::InitialTime) {
        return std::nullopt;
    }
    // Each limit belongs to the later meal: 11:59 gives breakfast, 12:00 lunch and 18:00 dinner.
    if (time < LunchTime) {
        return Dish::Breakfast;
    }
    if (time < DinnerTime) {
        return Dish::Lunch;
    }
    return Dish::Dinner;
}

FoodKey EatUseCase::ChooseFood(GameDate date, Dish meal) {
    // With month index 4 and meal value 1 this is (4 * 3 + 1) % 7 = 6.
    return static_cast<FoodKey>((date.MonthValue() * MealsPerDay + ToInt(meal)) % FoodCount);
}

void EatUseCase::ClearDish() {
    _foodPresenter->ClearDishes();
    if (!_setDish) {
        return;
    }
    _saveDataEntity->LatestDish = *_setDish;
    _saveDataEntity->LatestMealDate = _setDishDate;
}

void EatUseCase::Eat() {
    // HP is restored whether or not a dish was served; only the record depends on that.
    _hpEntity->Recover(Hp(MealRecovery));
    ClearDish();
}

}  // namespace vt

#pragma once
// The cafeteria's meals. When the `Cafeteria` is entered during a meal window
// whose meal has not been eaten today, that meal's dish is put on the table;
// when the scenario's "Eat" command comes (the player ate it), HP rises by 20,
// the table is cleared and the meal is recorded as eaten on the day it was
// served. One meal of each kind can be eaten per game day, because the save
// record keeps the last meal and its day.
//
// Meal windows: breakfast from 06:00 to before 12:00, lunch from 12:00 to
// before 18:00, dinner from 18:00 to 23:59; from 00:00 to 05:59 no meal is due.
// The table is decided once, on entering: a window that opens while the player
// stays does not change it until the room is loaded again. During a story
// event the table stays empty, but the command still feeds the player.
//
// Only a dish this visit served is ever recorded: entering when no meal is due
// (or the meal was eaten already) writes nothing, so the record can never be
// overwritten with an older meal and let a meal be served twice.
//
// Built with the `Cafeteria` room scene and rebuilt each time the room is
// loaded. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>

#include "di/Lifecycle.hpp"
#include "domain/Enumerations.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class HpEntity;
class SaveDataEntity;
class SceneEntity;
class TimeEntity;
class ICommandEat;
class IFoodPresenter;

class EatUseCase final : public di::IInitializable, public di::IDisposable {
public:
    // HP a meal restores.
    static constexpr std::int32_t MealRecovery = 20;

    EatUseCase(std::shared_ptr<HpEntity> hpEntity, std::shared_ptr<SaveDataEntity> saveDataEntity,
               std::shared_ptr<const SceneEntity> sceneEntity,
               std::shared_ptr<const TimeEntity> timeEntity,
               std::shared_ptr<const ICommandEat> commandEat,
               std::shared_ptr<IFoodPresenter> foodPresenter);
    EatUseCase(const EatUseCase&) = delete;
    EatUseCase& operator=(const EatUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The meal due at `time`; none from 00:00 to 05:59.
    static std::optional<Dish> MealAt(GameTime time);
    // The dish of a meal: it changes with every meal and every day, going
    // round the seven apples ((month index * 3 + meal) mod 7).
    static FoodKey ChooseFood(GameDate date, Dish meal);

    // Empties the table and records the dish this visit served as eaten.
    void ClearDish();
    // The player eats: 20 HP (up to the maximum), then the table is cleared.
    void Eat();

private:
    std::shared_ptr<HpEntity> _hpEntity;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<const SceneEntity> _sceneEntity;
    std::shared_ptr<const TimeEntity> _timeEntity;
    std::shared_ptr<const ICommandEat> _commandEat;
    std::shared_ptr<IFoodPresenter> _foodPresenter;
    // The meal whose dish this visit put on the table, and the day it was for.
    std::optional<Dish> _setDish;
    GameDate _setDishDate;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt

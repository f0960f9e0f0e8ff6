#pragma once
// A recording fake of the cafeteria table.

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IFoodPresenter.hpp"

namespace vt::fakes {

class FakeFoodPresenter final : public IFoodPresenter {
public:
    CallLog<FoodKey> SetDishesCalls;
    CallLog<> ClearDishesCalls;

    void SetDishes(FoodKey key) override { SetDishesCalls.Record(key); }
    void ClearDishes() override { ClearDishesCalls.Record(); }
};

}  // namespace vt::fakes

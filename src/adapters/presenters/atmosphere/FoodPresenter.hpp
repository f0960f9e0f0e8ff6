#pragma once
// The meal on the `Cafeteria` table. While food is served the table is the
// `DiningTable` prop, so touching it offers the meal; cleared, it is the plain
// `Table` again.

#include <memory>
#include <utility>

#include "adapters/presenters/atmosphere/IDiningTableView.hpp"
#include "adapters/presenters/atmosphere/IFoodView.hpp"
#include "usecases/ports/presenters/IFoodPresenter.hpp"

namespace vt {

class FoodPresenter final : public IFoodPresenter {
public:
    FoodPresenter(std::shared_ptr<IFoodView> foodView,
                  std::shared_ptr<IDiningTableView> diningTableView)
        : _foodView(std::move(foodView)), _diningTableView(std::move(diningTableView)) {}

    void SetDishes(FoodKey key) override {
        _foodView->SetFood(key);
        _foodView->ShowImage(true);
        _diningTableView->SwitchOn(true);
    }
    void ClearDishes() override {
        _foodView->ShowImage(false);
        _diningTableView->SwitchOn(false);
    }

private:
    std::shared_ptr<IFoodView> _foodView;
    std::shared_ptr<IDiningTableView> _diningTableView;
};

}  // namespace vt

#pragma once
// The dish on the `Cafeteria` table.

#include "domain/Enumerations.hpp"

namespace vt {

class IFoodPresenter {
public:
    virtual ~IFoodPresenter() = default;
    // Puts that dish on the table.
    virtual void SetDishes(FoodKey key) = 0;
    // Empties the table.
    virtual void ClearDishes() = 0;
};

}  // namespace vt

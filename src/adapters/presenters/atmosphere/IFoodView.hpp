#pragma once
// The dish on the `Cafeteria` table.

#include "domain/Enumerations.hpp"

namespace vt {

class IFoodView {
public:
    virtual ~IFoodView() = default;
    // Shows or hides the food.
    virtual void ShowImage(bool isShowing) = 0;
    // Draws the food of `key`.
    virtual void SetFood(FoodKey key) = 0;
};

}  // namespace vt

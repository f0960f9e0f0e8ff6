#pragma once
// The dish on the Cafeteria's table: one picture per `FoodKey`, in the
// enumeration's order (`AppleRed` first). A key without a picture keeps the
// dish shown before, with a warning.
//
// Scene component of the Cafeteria, bound as IFoodView.

#include <vector>

#include "adapters/presenters/atmosphere/IFoodView.hpp"
#include "engine/core/AssetRef.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/render/Sprite.hpp"

namespace vt::engine {
class SpriteRenderer;
}

namespace vt {

class FoodView final : public engine::Component, public IFoodView {
public:
    void ShowImage(bool isShowing) override;
    void SetFood(FoodKey key) override;

    static void Describe(engine::ComponentType<FoodView>& type);

private:
    engine::ComponentHandle<engine::SpriteRenderer> _foodSpriteRenderer;
    std::vector<engine::AssetRef<engine::Sprite>> _foodSprites;
};

}  // namespace vt

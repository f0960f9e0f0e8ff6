/*
 * Separates which dish is pictured from whether it is seen: one call swaps the renderer's sprite,
 * the other switches the whole object.
 */
#include "views/atmosphere/FoodView.hpp"

#include "domain/EnumTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "log/Log.hpp"

namespace vt {

void FoodView::ShowImage(bool isShowing) {
    Owner().SetActive(isShowing);
}

void FoodView::SetFood(FoodKey key) {
    const auto index = static_cast<std::size_t>(key);
    engine::SpriteRenderer* renderer = _foodSpriteRenderer.Get();
    // The key is used directly as an index, so the list must follow the enumeration: with three
    // pictures, keys 0 to 2 work and 3 only warns.
    if (renderer == nullptr || index >= _foodSprites.size()) {
        log::Warning("{}: FoodView: no picture for {}; the table keeps its dish", Owner().Path(), EnumName(key));
        return;
    }
    renderer->SetSprite(_foodSprites[index].Get());
}

void FoodView::Describe(engine::ComponentType<FoodView>& type) {
    type.Exposes<IFoodView>()
        .Field("foodSpriteRenderer", &FoodView::_foodSpriteRenderer)
        .Field("foodSprites", &FoodView::_foodSprites);
}

}  // namespace vt

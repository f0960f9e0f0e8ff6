/*
 * Puts a month's picture into a header row; an empty sprite reference is passed on with an empty
 * name instead of being dereferenced.
 */
#include "views/ending/EndingListMonth.hpp"

#include "ui/widgets/Image.hpp"

namespace vt {

void EndingListMonth::Construct(const engine::SpriteRef& texture) {
    if (ui::Image* image = _monthImage.Get()) {
        image->SetSprite(texture ? texture->name : std::string(), texture);
    }
}

void EndingListMonth::Describe(engine::ComponentType<EndingListMonth>& type) {
    type.Field("monthImage", &EndingListMonth::_monthImage);
}

}  // namespace vt

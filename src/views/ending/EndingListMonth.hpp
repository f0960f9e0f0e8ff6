#pragma once
// A month header of the ending screen's list of the year's events: the
// month's picture.

#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/render/Sprite.hpp"

namespace vt::ui {
class Image;
}

namespace vt {

class EndingListMonth final : public engine::Component {
public:
    void Construct(const engine::SpriteRef& texture);

    static void Describe(engine::ComponentType<EndingListMonth>& type);

private:
    engine::ComponentHandle<ui::Image> _monthImage;
};

}  // namespace vt

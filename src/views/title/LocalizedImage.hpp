#pragma once
// A picture of any screen drawn once per language (the title logo): the
// Japanese or the English sprite of the object's Image, drawn again whenever
// its object is enabled, whenever its screen asks and at every language change
// (LocalizeImageView).

#include <memory>

#include "adapters/presenters/language/LocalizeImageView.hpp"
#include "engine/core/AssetRef.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "views/title/LocalizedComponent.hpp"

namespace vt::ui {
class Image;
}

namespace vt {

class LocalizeManager;

class LocalizedImage final : public LocalizedComponent<LocalizeImageView> {
public:
    void Construct(std::shared_ptr<LocalizeManager> localize);

    static void Describe(engine::ComponentType<LocalizedImage>& type);

private:
    engine::ComponentHandle<ui::Image> _image;
    engine::AssetRef<engine::Sprite> _japaneseSprite;
    engine::AssetRef<engine::Sprite> _englishSprite;
};

}  // namespace vt

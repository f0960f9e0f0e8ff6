#pragma once
// A picture of any screen drawn once per language (the title logo): the
// Japanese or the English sprite of the object's Image, drawn again whenever
// its object is enabled, whenever its screen asks and at every language change
// (LocalizeImageView).

#include <memory>

#include "engine/core/AssetRef.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {
class Image;
}

namespace vt {

class LocalizeManager;
class LocalizeImageView;

class LocalizedImage final : public engine::Component {
public:
    void Construct(std::shared_ptr<LocalizeManager> localize);
    void ResetDisplay();

    static void Describe(engine::ComponentType<LocalizedImage>& type);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::ComponentHandle<ui::Image> _image;
    engine::AssetRef<engine::Sprite> _japaneseSprite;
    engine::AssetRef<engine::Sprite> _englishSprite;
    std::shared_ptr<LocalizeImageView> _view;
};

}  // namespace vt

/*
 * Connects a scene Image to a LocalizeImageView that draws one of two sprites. Construct builds
 * the chain of widget handle, adapter and view; the inherited calls then reach the view, which
 * draws by calling SetSprite on the adapter.
 */
#include "views/title/LocalizedImage.hpp"

#include <utility>

#include "adapters/presenters/language/IImageWidget.hpp"
#include "adapters/presenters/language/LocalizeImageView.hpp"
#include "domain/LocalizeManager.hpp"
#include "ui/widgets/Image.hpp"

namespace vt {

namespace {

// The scene's widget as the localised view sees it; a widget destroyed before
// its view is simply not drawn.
class ImageWidget final : public IImageWidget {
public:
    explicit ImageWidget(engine::ComponentHandle<ui::Image> image) : _image(std::move(image)) {}
    void SetSprite(const engine::SpriteRef& sprite) override {
        if (ui::Image* widget = _image.Get()) {
            // An empty sprite reference is passed on with an empty name, as its name cannot be
            // read.
            widget->SetSprite(sprite ? sprite->name : std::string(), sprite);
        }
    }

private:
    engine::ComponentHandle<ui::Image> _image;
};

}  // namespace

void LocalizedImage::Construct(std::shared_ptr<LocalizeManager> localize) {
    _image = OwnIfUnset(_image);
    // Both sprites are fetched here, once, so a sprite field changed after Construct does not
    // reach the view.
    _view = std::make_shared<LocalizeImageView>(std::make_shared<ImageWidget>(_image), _japaneseSprite.Get(),
                                                _englishSprite.Get(), std::move(localize));
}

void LocalizedImage::Describe(engine::ComponentType<LocalizedImage>& type) {
    type.Field("image", &LocalizedImage::_image)
        .Field("japaneseSprite", &LocalizedImage::_japaneseSprite)
        .Field("englishSprite", &LocalizedImage::_englishSprite)
        .Handler<&LocalizedImage::ResetDisplay>("ResetDisplay")
        .Inject<&LocalizedImage::Construct>();
}

}  // namespace vt

#include "views/title/LocalizedImage.hpp"

#include <utility>

#include "adapters/presenters/language/IImageWidget.hpp"
#include "adapters/presenters/language/LocalizeImageView.hpp"
#include "domain/LocalizeManager.hpp"
#include "engine/core/GameObject.hpp"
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
            widget->SetSprite(sprite ? sprite->name : std::string(), sprite);
        }
    }

private:
    engine::ComponentHandle<ui::Image> _image;
};

// The object's own widget when the scene names none.
template <class Widget>
engine::ComponentHandle<Widget> OwnIfUnset(engine::ComponentHandle<Widget> handle, engine::GameObject& owner) {
    if (!handle) {
        if (Widget* own = owner.Get<Widget>()) {
            return engine::ComponentHandle<Widget>(own->template Self<Widget>());
        }
    }
    return handle;
}

}  // namespace

void LocalizedImage::Construct(std::shared_ptr<LocalizeManager> localize) {
    _image = OwnIfUnset(_image, Owner());
    _view = std::make_shared<LocalizeImageView>(std::make_shared<ImageWidget>(_image), _japaneseSprite.Get(),
                                                _englishSprite.Get(), std::move(localize));
}

void LocalizedImage::ResetDisplay() {
    if (_view) {
        _view->ResetDisplay();
    }
}

void LocalizedImage::OnEnable() {
    if (_view) {
        _view->OnEnable();
    }
}

void LocalizedImage::OnDestroy() {
    if (_view) {
        _view->Dispose();
    }
}

void LocalizedImage::Describe(engine::ComponentType<LocalizedImage>& type) {
    type.Field("image", &LocalizedImage::_image)
        .Field("japaneseSprite", &LocalizedImage::_japaneseSprite)
        .Field("englishSprite", &LocalizedImage::_englishSprite)
        .Handler<&LocalizedImage::ResetDisplay>("ResetDisplay")
        .Inject<&LocalizedImage::Construct>();
}

}  // namespace vt

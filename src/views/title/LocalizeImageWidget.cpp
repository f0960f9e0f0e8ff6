/*
 * Draws a picture that depends on the language by joining a scene Image to a LocalizeImageView.
 * Construct settles which Image to use, wraps it in an adapter and hands it to the view with both
 * sprites and the language manager. From then on the component only forwards its enable, redraw
 * and destroy calls, and the view calls back through the adapter to draw.
 */
#include "views/title/LocalizeImageWidget.hpp"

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
            // The sprite reference may be empty; the name is then an empty string, so nothing is
            // read through a null reference.
            widget->SetSprite(sprite ? sprite->name : std::string(), sprite);
        }
    }

private:
    engine::ComponentHandle<ui::Image> _image;
};

// The object's own widget when the scene names none.
template <class Widget>
engine::ComponentHandle<Widget> OwnIfUnset(engine::ComponentHandle<Widget> handle, engine::GameObject& owner) {
    // A widget named by the scene wins. If the object has none of its own either, the empty handle
    // is returned and later draws do nothing.
    if (!handle) {
        if (Widget* own = owner.Get<Widget>()) {
            return engine::ComponentHandle<Widget>(own->template Self<Widget>());
        }
    }
    return handle;
}

}  // namespace

void LocalizeImageWidget::Construct(std::shared_ptr<LocalizeManager> localize) {
    // Has to come before the adapter is made, since the adapter keeps its own copy of the handle
    // and would not see a later change.
    _image = OwnIfUnset(_image, Owner());
    _view = std::make_shared<LocalizeImageView>(std::make_shared<ImageWidget>(_image), _japaneseSprite.Get(),
                                                _englishSprite.Get(), std::move(localize));
}

void LocalizeImageWidget::ResetDisplay() {
    if (_view) {
        _view->ResetDisplay();
    }
}

void LocalizeImageWidget::OnEnable() {
    // An enable that comes before Construct finds no view and is ignored.
    if (_view) {
        _view->OnEnable();
    }
}

void LocalizeImageWidget::OnDestroy() {
    if (_view) {
        _view->Dispose();
    }
}

void LocalizeImageWidget::Describe(engine::ComponentType<LocalizeImageWidget>& type) {
    type.Field("image", &LocalizeImageWidget::_image)
        .Field("japaneseSprite", &LocalizeImageWidget::_japaneseSprite)
        .Field("englishSprite", &LocalizeImageWidget::_englishSprite)
        .Handler<&LocalizeImageWidget::ResetDisplay>("ResetDisplay")
        .Inject<&LocalizeImageWidget::Construct>();
}

}  // namespace vt

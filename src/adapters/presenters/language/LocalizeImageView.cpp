/*
 * Picks one of two sprites by the current language and hands it to the image, asking the language
 * manager afresh at each redraw.
 */
#include "adapters/presenters/language/LocalizeImageView.hpp"

#include <utility>

#include "domain/LocalizeManager.hpp"

namespace vt {

LocalizeImageView::LocalizeImageView(std::shared_ptr<IImageWidget> image,
                                     engine::SpriteRef japaneseSprite,
                                     engine::SpriteRef englishSprite,
                                     std::shared_ptr<LocalizeManager> localize)
    : _image(std::move(image)),
      _japaneseSprite(std::move(japaneseSprite)),
      _englishSprite(std::move(englishSprite)),
      _localize(std::move(localize)) {
    // Reads the member because the parameter has been moved from. The callback holds a bare this,
    // so _disposable has to end it with the object.
    _localize->Change().Subscribe([this](Language) { ResetDisplay(); }).AddTo(_disposable);
}

void LocalizeImageView::ResetDisplay() {
    if (!_image) {
        return;
    }
    // Any other language leaves the picture as it was.
    if (_localize->IsJapanese()) {
        _image->SetSprite(_japaneseSprite);
    } else if (_localize->IsEnglish()) {
        _image->SetSprite(_englishSprite);
    }
}

}  // namespace vt

#pragma once
// A picture of any screen drawn once per language (a title logo, a tutorial
// page with text in it). It redraws when its object is enabled, when a screen
// asks it to and at every language change.
//
// Main thread only; the subscription ends with Dispose or the destructor.

#include <memory>

#include "adapters/presenters/language/IImageWidget.hpp"
#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class LocalizeManager;

class LocalizeImageView final : public di::IDisposable {
public:
    // A null image component is allowed (the object has none): nothing is drawn.
    LocalizeImageView(std::shared_ptr<IImageWidget> image, engine::SpriteRef japaneseSprite,
                      engine::SpriteRef englishSprite, std::shared_ptr<LocalizeManager> localize);

    void OnEnable() { ResetDisplay(); }
    void ResetDisplay();

    void Dispose() override { _disposable.Dispose(); }

private:
    std::shared_ptr<IImageWidget> _image;
    engine::SpriteRef _japaneseSprite;
    engine::SpriteRef _englishSprite;
    std::shared_ptr<LocalizeManager> _localize;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt

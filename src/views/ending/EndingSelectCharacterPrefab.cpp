/*
 * Turns a button tap into a character choice: creation fills in the picture and subscribes to the
 * button, each tap sends the configured character through the subject behind CharacterObservable,
 * and destruction completes that stream.
 */
#include "views/ending/EndingSelectCharacterPrefab.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/core/EngineServices.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Image.hpp"
#include "views/GameEnumFieldCodec.hpp"

namespace vt {

void EndingSelectCharacterPrefab::OnCreate() {
    // A sprite already on the image wins over the asset key, and the image's colour is then left
    // alone.
    if (ui::Image* image = _image.Get(); image != nullptr && !image->Sprite() && !_assetReferenceSprite.empty()) {
        image->SetSprite(_assetReferenceSprite, Services().Assets().LoadSprite(_assetReferenceSprite));
        image->SetColor({1, 1, 1, 1});
    }
    // Listens from its creation, so a tap in the frame it appeared is not lost.
    if (ui::Button* button = _button.Get()) {
        // The character is read at tap time, and the subscription is held by this component's
        // disposables.
        button->OnClickObservable()
            .Subscribe([this](const rx::Unit&) { _selectedSubject.OnNext(_character); })
            .AddTo(Disposables());
    }
}

void EndingSelectCharacterPrefab::OnDestroy() {
    _selectedSubject.OnCompleted();
}

void EndingSelectCharacterPrefab::Describe(engine::ComponentType<EndingSelectCharacterPrefab>& type) {
    type.Exposes<IEndingSelectCharacterView>()
        .Field("character", &EndingSelectCharacterPrefab::_character)
        .Field("assetReferenceSprite", &EndingSelectCharacterPrefab::_assetReferenceSprite)
        .Field("image", &EndingSelectCharacterPrefab::_image)
        .Field("button", &EndingSelectCharacterPrefab::_button);
}

}  // namespace vt

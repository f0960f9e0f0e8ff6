#pragma once
// One character's button on the ending-selection screen: the character's
// picture (loaded when the button is made, unless the scene already gave the
// image one) and a tap that picks the character.

#include <string>

#include "adapters/presenters/ending/IEndingSelectCharacterView.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"

namespace vt::ui {
class Button;
class Image;
}  // namespace vt::ui

namespace vt {

class EndingSelectCharacterPrefab final : public engine::Component, public IEndingSelectCharacterView {
public:
    rx::Observable<CharacterEnum> CharacterObservable() const override { return _selectedSubject.AsObservable(); }

    static void Describe(engine::ComponentType<EndingSelectCharacterPrefab>& type);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    CharacterEnum _character = CharacterEnum::Player;
    std::string _assetReferenceSprite;
    engine::ComponentHandle<ui::Image> _image;
    engine::ComponentHandle<ui::Button> _button;
    rx::Subject<CharacterEnum> _selectedSubject;
};

}  // namespace vt

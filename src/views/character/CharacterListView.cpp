/*
 * Opens the character list and then passes each reachable character's colour to the matching
 * button. The buttons arrive through the injected Construct and are held weakly, so each one is
 * locked again before use. Buttons of characters that are not in the map are left as they are.
 */
#include "views/character/CharacterListView.hpp"

#include <stdexcept>

#include "domain/EnumTraits.hpp"
#include "ui/views/UiView.hpp"

namespace vt {

void CharacterListView::Construct(std::vector<std::shared_ptr<ICharacterButtonView>> characterButtonViews) {
    // The buttons are components of the scenes; the list does not keep them alive.
    _characterButtonViews.assign(characterButtonViews.begin(), characterButtonViews.end());
}

tasks::Task<> CharacterListView::OpenFromDailyAsync(std::map<CharacterEnum, engine::Color> reachableCharacters) {
    auto self = Self<CharacterListView>();
    if (ui::UiView* view = _uiView.Get()) {
        auto shown = view->ShowAsync(DestroyToken());
        co_await shown;
    }
    for (const auto& [character, color] : reachableCharacters) {
        std::shared_ptr<ICharacterButtonView> match;
        for (const auto& weak : _characterButtonViews) {
            // An expired button is passed over, and the first live one for the character wins.
            if (auto button = weak.lock(); button && button->GetCharacter() == character) {
                match = std::move(button);
                break;
            }
        }
        if (!match) {
            // The map runs in key order, so characters before the missing one are already lit when
            // this throws.
            throw std::out_of_range("the character list has no button for " + EnumName(character));
        }
        match->SetParticle(true, color);
    }
}

void CharacterListView::Describe(engine::ComponentType<CharacterListView>& type) {
    type.Exposes<ICharacterListView>()
        .Field("uiView", &CharacterListView::_uiView)
        .Inject<&CharacterListView::Construct>();
}

}  // namespace vt

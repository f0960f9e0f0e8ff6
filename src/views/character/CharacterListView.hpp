#pragma once
// The character list of the daily side menu: opens, then lights the button of
// each character given, in the colour given. Every character given must have
// a button; the buttons are the ICharacterButtonView of the scene's context.

#include <memory>
#include <vector>

#include "adapters/presenters/character/ICharacterButtonView.hpp"
#include "adapters/presenters/character/ICharacterListView.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {
class UiView;
}

namespace vt {

class CharacterListView final : public engine::Component, public ICharacterListView {
public:
    tasks::Task<> OpenFromDailyAsync(std::map<CharacterEnum, engine::Color> reachableCharacters) override;

    void Construct(std::vector<std::shared_ptr<ICharacterButtonView>> characterButtonViews);

    static void Describe(engine::ComponentType<CharacterListView>& type);

private:
    engine::ComponentHandle<ui::UiView> _uiView;
    std::vector<std::weak_ptr<ICharacterButtonView>> _characterButtonViews;
};

}  // namespace vt

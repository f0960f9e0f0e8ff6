#pragma once
// Opens the character list from the daily side menu, lighting the characters
// who have an event within reach in the colour of their relationship rank. One
// instance in the Common scene for the whole run.

#include <memory>

#include "adapters/presenters/character/ICharacterListView.hpp"
#include "usecases/ports/presenters/ICharacterListPresenter.hpp"

namespace vt {

class CharacterListPresenter final : public ICharacterListPresenter {
public:
    explicit CharacterListPresenter(std::shared_ptr<ICharacterListView> characterListView)
        : _characterListView(std::move(characterListView)) {}

    tasks::Task<> OpenAsync(std::map<CharacterEnum, engine::Color> reachableCharacters) override {
        return _characterListView->OpenFromDailyAsync(std::move(reachableCharacters));
    }

private:
    std::shared_ptr<ICharacterListView> _characterListView;
};

}  // namespace vt

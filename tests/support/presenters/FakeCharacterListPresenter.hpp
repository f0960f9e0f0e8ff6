#pragma once
// A recording fake of the side menu's character list; the test says when it
// is open.

#include <map>

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/ICharacterListPresenter.hpp"

namespace vt::fakes {

class FakeCharacterListPresenter final : public ICharacterListPresenter {
public:
    TaskCalls<void, std::map<CharacterEnum, engine::Color>> OpenAsyncCalls;

    tasks::Task<> OpenAsync(std::map<CharacterEnum, engine::Color> reachableCharacters) override {
        return OpenAsyncCalls.Invoke(std::move(reachableCharacters));
    }
};

}  // namespace vt::fakes

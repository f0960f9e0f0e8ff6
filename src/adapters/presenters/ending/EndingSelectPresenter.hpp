#pragma once
// The ending-selection screen: while its scenario runs, the buttons of every
// selectable character are merged into one stream of the character picked.
// Which buttons exist is scene data; with none, no character is ever picked.
// One instance in the Scenario scene.

#include <memory>
#include <vector>

#include "adapters/presenters/ending/IEndingSelectCharacterView.hpp"
#include "usecases/ports/presenters/IEndingSelectPresenter.hpp"

namespace vt {

class EndingSelectPresenter final : public IEndingSelectPresenter {
public:
    explicit EndingSelectPresenter(
        const std::vector<std::shared_ptr<IEndingSelectCharacterView>>& characterViews);

    rx::Observable<CharacterEnum> CharacterObservable() const override {
        return _characterObservable;
    }

private:
    rx::Observable<CharacterEnum> _characterObservable;
};

}  // namespace vt

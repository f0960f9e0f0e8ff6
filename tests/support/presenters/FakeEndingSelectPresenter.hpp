#pragma once
// A fake of the ending-selection screen: the test picks by publishing.

#include "rx/Subject.hpp"
#include "usecases/ports/presenters/IEndingSelectPresenter.hpp"

namespace vt::fakes {

class FakeEndingSelectPresenter final : public IEndingSelectPresenter {
public:
    rx::Subject<CharacterEnum> CharacterSubject;

    rx::Observable<CharacterEnum> CharacterObservable() const override {
        return CharacterSubject.AsObservable();
    }
};

}  // namespace vt::fakes

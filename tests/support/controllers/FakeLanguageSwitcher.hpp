#pragma once
// A fake of a language control: the test chooses by publishing.

#include "rx/Subject.hpp"
#include "usecases/ports/controllers/ILanguageSwitcher.hpp"

namespace vt::fakes {

class FakeLanguageSwitcher final : public ILanguageSwitcher {
public:
    rx::Subject<Language> LanguageSubject;

    rx::Observable<Language> LanguageObservable() const override {
        return LanguageSubject.AsObservable();
    }
};

}  // namespace vt::fakes

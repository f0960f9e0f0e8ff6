#pragma once
// A recording fake of the scenario engine's language; the test says when it
// is set.

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IScenarioLanguagePresenter.hpp"

namespace vt::fakes {

class FakeScenarioLanguagePresenter final : public IScenarioLanguagePresenter {
public:
    TaskCalls<void, Language> SetScenarioLanguageAsyncCalls;

    tasks::Task<> SetScenarioLanguageAsync(Language language) override {
        return SetScenarioLanguageAsyncCalls.Invoke(language);
    }
};

}  // namespace vt::fakes

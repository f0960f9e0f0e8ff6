#pragma once
// The scenario engine's language.

#include "domain/Enumerations.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IScenarioLanguagePresenter {
public:
    virtual ~IScenarioLanguagePresenter() = default;
    // Sets the scenario engine's language; completes once it is set.
    virtual tasks::Task<> SetScenarioLanguageAsync(Language language) = 0;
};

}  // namespace vt

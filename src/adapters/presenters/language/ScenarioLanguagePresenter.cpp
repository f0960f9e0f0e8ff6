/*
 * Turns the game's language into the scenario engine's and sets it through a detached helper that
 * waits until the engine lookup returns something. The helper works on shared and copied values,
 * not on the presenter itself.
 */
#include "adapters/presenters/language/ScenarioLanguagePresenter.hpp"

#include <utility>

#include "scenario/ScenarioEngine.hpp"
#include "tasks/Awaiters.hpp"

namespace vt {

namespace {

scenario::TextLanguage ScenarioLanguageOf(Language language) {
    // Every language other than English maps to Japanese.
    return language == Language::English ? scenario::TextLanguage::English
                                         : scenario::TextLanguage::Japanese;
}

// The wait holds what it reads, so it may outlive the presenter until the
// cancellation reaches it.
tasks::Task<> SetWhenThereAsync(std::shared_ptr<const ScenarioLanguagePresenter::EngineLookup> engine,
                                tasks::FrameScheduler& scheduler, Language language,
                                tasks::CancellationToken token) {
    auto exists = [engine] { return (*engine)() != nullptr; };
    // The lookup runs again after the wait, since the condition only reports that an engine exists
    // and does not hand it over.
    co_await tasks::WaitUntil(scheduler, exists, token);
    (*engine)()->SetLanguage(ScenarioLanguageOf(language));
}

}  // namespace

ScenarioLanguagePresenter::ScenarioLanguagePresenter(EngineLookup engine,
                                                     tasks::FrameScheduler& scheduler)
    : _engine(std::make_shared<const EngineLookup>(std::move(engine))), _scheduler(scheduler) {}

tasks::Task<> ScenarioLanguagePresenter::SetScenarioLanguageAsync(Language language) {
    // The token comes from _lifetime, which is how Dispose reaches a switch that is still waiting.
    return SetWhenThereAsync(_engine, _scheduler, language, _lifetime.Token());
}

}  // namespace vt

#pragma once
// The scenario engine's text language. The engine exists only once the
// `Scenario` scene has loaded and started it, while the player may switch the
// language before that (at the title of a first start, say): the switch then
// waits, checking once per frame, and takes effect as soon as the engine is
// there. The language rules do not wait for it.
//
// One instance in the Common context for the whole run; Dispose ends the
// switches still waiting. Main thread only.

#include <functional>
#include <memory>

#include "di/Lifecycle.hpp"
#include "tasks/Cancellation.hpp"
#include "usecases/ports/presenters/IScenarioLanguagePresenter.hpp"

namespace vt {

namespace scenario {
class ScenarioEngine;
}
namespace tasks {
class FrameScheduler;
}

class ScenarioLanguagePresenter final : public IScenarioLanguagePresenter, public di::IDisposable {
public:
    // The running scenario engine, or null while there is none.
    using EngineLookup = std::function<scenario::ScenarioEngine*()>;

    // The scheduler must outlive the presenter.
    ScenarioLanguagePresenter(EngineLookup engine, tasks::FrameScheduler& scheduler);

    tasks::Task<> SetScenarioLanguageAsync(Language language) override;

    void Dispose() override { _lifetime.Dispose(); }

private:
    std::shared_ptr<const EngineLookup> _engine;
    tasks::FrameScheduler& _scheduler;
    tasks::CancelOnDispose _lifetime;
};

}  // namespace vt

#pragma once
// The daily chat: a character's remark when talked to, the description of an
// inspected prop, the lines of falling asleep or collapsing. Each is a short
// scenario filed under a label named by its key (a character's or a prop's
// member name, "FallAsleep", "Collapse"); a key without a label of its own
// plays "Default", so every talk says something.
//
// It plays the label on the scenario engine itself (platform/scenario) and
// completes when the scenario has ended; skip mode is turned off then, so a
// skip never carries into the next scenario. Lifetime: one instance in the
// Scenario scene for the whole run; `Dispose` ends a wait still pending.

#include <string>

#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/ports/presenters/IChatPresenter.hpp"

namespace vt {

namespace scenario {
class ScenarioEngine;
}

class ChatPresenter final : public IChatPresenter {
public:
    static constexpr const char* DefaultLabel = "Default";

    ChatPresenter(scenario::ScenarioEngine& engine, tasks::FrameScheduler& scheduler);
    ~ChatPresenter() override;
    ChatPresenter(const ChatPresenter&) = delete;
    ChatPresenter& operator=(const ChatPresenter&) = delete;

    tasks::Task<> DisplayTextsAsync(std::string key) override;
    void EndScenario() override;

    void Dispose();

private:
    scenario::ScenarioEngine& _engine;
    tasks::FrameScheduler& _scheduler;
    tasks::CancellationTokenSource _disposed;
};

}  // namespace vt

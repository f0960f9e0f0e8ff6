/*
 * Starts a label on the scenario engine, then waits in two stages, first for loading and then for
 * the end, both under the token that `Dispose` cancels.
 */
#include "adapters/presenters/chat/ChatPresenter.hpp"

#include "scenario/ScenarioEngine.hpp"
#include "tasks/Awaiters.hpp"

namespace vt {

ChatPresenter::ChatPresenter(scenario::ScenarioEngine& engine, tasks::FrameScheduler& scheduler)
    : _engine(engine), _scheduler(scheduler) {}

ChatPresenter::~ChatPresenter() {
    Dispose();
}

void ChatPresenter::Dispose() {
    _disposed.Cancel();
}

tasks::Task<> ChatPresenter::DisplayTextsAsync(std::string key) {
    // The empty key is no label either.
    _engine.PlayFromLabel(!key.empty() && _engine.HasLabel(key) ? key : DefaultLabel);
    auto loaded = tasks::WaitWhile(
        _scheduler, [&engine = _engine] { return engine.IsLoading(); }, _disposed.Token());
    co_await loaded;
    auto end = _engine.WaitEndAsync(_disposed.Token());
    co_await end;
    // Reached only when both waits end normally; an exception from either leaves the skip mode as
    // it was.
    _engine.SetSkip(false);
}

void ChatPresenter::EndScenario() {
    _engine.EndScenario();
}

}  // namespace vt

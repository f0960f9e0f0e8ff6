#include "adapters/presenters/event/EventPresenter.hpp"

#include <utility>

#include "domain/EnumTraits.hpp"
#include "log/Log.hpp"
#include "scenario/ParameterTable.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "tasks/Awaiters.hpp"

namespace vt {

namespace {

// The engine numbers its records from 1: game slot 0 is record 1.
int RecordNumber(std::int32_t slot) {
    return slot + 1;
}

}  // namespace

EventPresenter::EventPresenter(scenario::ScenarioEngine& engine, tasks::FrameScheduler& scheduler)
    : _engine(engine), _scheduler(scheduler) {}

EventPresenter::~EventPresenter() {
    Dispose();
}

void EventPresenter::Dispose() {
    _disposed.Cancel();
}

tasks::Task<> EventPresenter::PlayAsync(EventKey key) {
    // The label is the key's member name exactly, in its letter case.
    auto play = PlayFromLabelAsync(EnumName(key));
    co_await play;
}

tasks::Task<> EventPresenter::PlayFromLabelAsync(std::string label) {
    // Scripts may offer the weather advert only where they allow it again.
    _engine.Params().Set<bool>("weather_changeable", false);
    auto downloads = WaitForDownloadsAsync();
    co_await downloads;
    // An unknown label is logged by the engine and leaves it ended, so the
    // wait below completes at once and the event ends cleanly.
    _engine.PlayFromLabel(label);
    auto end = WaitForEndAsync();
    co_await end;
}

void EventPresenter::Save(std::int32_t slot) {
    if (slot < 0) {
        log::Warning("The scenario is not saved for slot {}: no such slot", slot);
        return;
    }
    EnsureRecordsRead();
    // Until the play has reached a page or a choice the engine has no state of
    // its own worth keeping; the slot then restarts its event when loaded.
    if (_engine.Snapshot() == nullptr) {
        return;
    }
    if (!_engine.WriteRecord(RecordNumber(slot))) {
        log::Warning("The scenario's record of slot {} could not be written", slot);
    }
}

void EventPresenter::EndEvent() {
    if (!_engine.IsEndOfScenario()) {
        _engine.EndScenario();
    }
}

tasks::Task<> EventPresenter::SetUpForLoadAsync(std::int32_t slot, EventKey eventKey,
                                                LocalDateTime savedDateTime) {
    auto downloads = WaitForDownloadsAsync();
    co_await downloads;
    auto booted = tasks::WaitUntil(
        _scheduler, [&engine = _engine] { return engine.IsBooted(); }, _disposed.Token());
    co_await booted;
    EnsureRecordsRead();

    const scenario::SaveRecord* record =
        slot >= 0 ? _engine.Records().Find(RecordNumber(slot)) : nullptr;
    const bool resumes = record != nullptr &&
                         scenario::SaveRecords::ResumesSlot(*record, savedDateTime) &&
                         _engine.Restore(*record);
    if (!resumes) {
        _engine.PlayFromLabel(EnumName(eventKey));
    }

    // Held at its first wait for input, so that the rules can put the slot's
    // parameters back before the player reads on; a scenario that does not
    // wait for input soon is held where it stands.
    const auto deadline = _scheduler.Time() + InputWaitLimit;
    auto input = tasks::WaitUntil(
        _scheduler,
        [&engine = _engine, &scheduler = _scheduler, deadline] {
            return engine.IsWaitingForInput() || engine.IsEndOfScenario() ||
                   scheduler.Time() >= deadline;
        },
        _disposed.Token());
    co_await input;
    _engine.Pause();
}

tasks::Task<> EventPresenter::ScenarioWaitingAsync() {
    _engine.Resume();
    auto end = WaitForEndAsync();
    co_await end;
}

tasks::Task<> EventPresenter::WaitForDownloadsAsync() {
    if (_engine.DownloadsFinished()) {
        co_return;
    }
    _showLoadingViewSubject.OnNext(true);
    auto finished = tasks::WaitUntil(
        _scheduler, [&engine = _engine] { return engine.DownloadsFinished(); }, _disposed.Token());
    co_await finished;
    _showLoadingViewSubject.OnNext(false);
}

tasks::Task<> EventPresenter::WaitForEndAsync() {
    auto loaded = tasks::WaitWhile(
        _scheduler, [&engine = _engine] { return engine.IsLoading(); }, _disposed.Token());
    co_await loaded;
    auto end = _engine.WaitEndAsync(_disposed.Token());
    co_await end;
    _engine.SetSkip(false);
}

void EventPresenter::EnsureRecordsRead() {
    // Once, after the boot: the records written in this run are kept in the
    // list from then on.
    if (_recordsRead || !_engine.IsBooted()) {
        return;
    }
    _recordsRead = true;
    _engine.Records().ReadAll();
}

}  // namespace vt

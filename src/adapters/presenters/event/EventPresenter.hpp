#pragma once
// The scenario player of the event stage, between the event rules and the
// scenario engine: it plays an event's label (and the ending selection) to its
// end, keeps the engine's own record of a running scenario with a save slot,
// and resumes that record when the slot is loaded, or plays the event from its
// beginning when the record does not belong to the slot's save.
//
// The engine's record resumes a slot only when its save time lies less than 10
// seconds from the slot's: the two are written a moment apart by one save, so
// a record further away is left from another save (an older slot, or a slot
// copied back from the cloud while the record exists only on this device).
//
// Every play that must wait for the engine's asset downloads says so on
// `ShowLoadingViewObservable` (true, then false once they have finished), and
// the rules show the loading screen meanwhile. Each scenario it starts from a
// label begins with "weather_changeable" false; a restored one keeps its own.
// Skip mode is turned off when a scenario ends, so it never carries into the
// next one.
//
// It drives the engine itself, through platform/scenario: everything the
// event stage needs of the scenario is the engine's, and the screen around it
// (text window, pictures) is the engine's presentation.
//
// Lifetime: one instance in the Scenario scene for the whole run, like the
// engine. `Dispose` ends every wait still pending (the flows awaiting them see
// a cancellation); the scenario itself is not touched.

#include <cstdint>
#include <string>

#include "rx/Subject.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/ports/presenters/IEventPresenter.hpp"

namespace vt {

namespace scenario {
class ScenarioEngine;
}

class EventPresenter final : public IEventPresenter {
public:
    // The longest the restore waits for the scenario's first wait for input
    // before it holds the player where it stands.
    static constexpr tasks::Duration InputWaitLimit = std::chrono::seconds(3);

    EventPresenter(scenario::ScenarioEngine& engine, tasks::FrameScheduler& scheduler);
    ~EventPresenter() override;
    EventPresenter(const EventPresenter&) = delete;
    EventPresenter& operator=(const EventPresenter&) = delete;

    rx::Observable<bool> ShowLoadingViewObservable() const override {
        return _showLoadingViewSubject.AsObservable();
    }
    tasks::Task<> PlayAsync(EventKey key) override;
    tasks::Task<> PlayFromLabelAsync(std::string label) override;
    void Save(std::int32_t slot) override;
    void EndEvent() override;
    tasks::Task<> SetUpForLoadAsync(std::int32_t slot, EventKey eventKey,
                                    LocalDateTime savedDateTime) override;
    tasks::Task<> ScenarioWaitingAsync() override;

    void Dispose();

private:
    tasks::Task<> WaitForDownloadsAsync();
    tasks::Task<> WaitForEndAsync();
    void EnsureRecordsRead();

    scenario::ScenarioEngine& _engine;
    tasks::FrameScheduler& _scheduler;
    rx::Subject<bool> _showLoadingViewSubject;
    tasks::CancellationTokenSource _disposed;
    bool _recordsRead = false;
};

}  // namespace vt

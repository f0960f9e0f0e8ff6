/*
 * Splits the scenario player into calls that finish at once, such as saving and ending the event,
 * and calls whose task the test completes. Each awaitable call has its own log, so a test must
 * finish the one the flow is really waiting on. EndEvent is only recorded and completes no pending
 * play.
 */
#pragma once
// A recording fake of the event stage's scenario player; the test ends each
// scenario and publishes the chapter downloads.

#include <cstdint>
#include <string>

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IEventPresenter.hpp"

namespace vt::fakes {

class FakeEventPresenter final : public IEventPresenter {
public:
    // Published by the test alone; no play or load call here raises or clears the loading view.
    rx::Subject<bool> ShowLoadingViewSubject;
    TaskCalls<void, EventKey> PlayAsyncCalls;
    TaskCalls<void, std::string> PlayFromLabelAsyncCalls;
    CallLog<std::int32_t> SaveCalls;
    CallLog<> EndEventCalls;
    // Recorded in the order slot, event, saved time.
    TaskCalls<void, std::int32_t, EventKey, LocalDateTime> SetUpForLoadAsyncCalls;
    TaskCalls<void> ScenarioWaitingAsyncCalls;

    rx::Observable<bool> ShowLoadingViewObservable() const override {
        return ShowLoadingViewSubject.AsObservable();
    }
    tasks::Task<> PlayAsync(EventKey key) override { return PlayAsyncCalls.Invoke(key); }
    tasks::Task<> PlayFromLabelAsync(std::string label) override {
        return PlayFromLabelAsyncCalls.Invoke(std::move(label));
    }
    void Save(std::int32_t slot) override { SaveCalls.Record(slot); }
    void EndEvent() override { EndEventCalls.Record(); }
    tasks::Task<> SetUpForLoadAsync(std::int32_t slot, EventKey eventKey,
                                    LocalDateTime savedDateTime) override {
        return SetUpForLoadAsyncCalls.Invoke(slot, eventKey, savedDateTime);
    }
    tasks::Task<> ScenarioWaitingAsync() override { return ScenarioWaitingAsyncCalls.Invoke(); }
};

}  // namespace vt::fakes

#pragma once
// The scenario player of the event stage: plays an event's scenario, saves and
// restores the engine's own state of a running scenario, and tells when a
// scenario chapter is being downloaded.

#include <cstdint>
#include <string>

#include "domain/EventKey.hpp"
#include "rx/Observable.hpp"
#include "tasks/Task.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

class IEventPresenter {
public:
    virtual ~IEventPresenter() = default;
    // True when a scenario chapter starts to download, false when it has finished.
    virtual rx::Observable<bool> ShowLoadingViewObservable() const = 0;
    // Plays the scenario from the label named after the key's member name;
    // completes when the scenario has ended.
    virtual tasks::Task<> PlayAsync(EventKey key) = 0;
    // Plays the scenario from the given label ("EndingSelect"); completes when
    // it has ended.
    virtual tasks::Task<> PlayFromLabelAsync(std::string label) = 0;
    // The scenario engine writes its own save of the running scenario for that slot.
    virtual void Save(std::int32_t slot) = 0;
    // Ends a scenario that is still playing; nothing when none plays.
    virtual void EndEvent() = 0;
    // Resumes the engine's own save of the slot when its time lies less than 10
    // seconds from `savedDateTime`, else starts the scenario at the label named
    // after the key; completes when the scenario waits for input, held there.
    virtual tasks::Task<> SetUpForLoadAsync(std::int32_t slot, EventKey eventKey,
                                            LocalDateTime savedDateTime) = 0;
    // Lets the held scenario go on; completes when it has ended.
    virtual tasks::Task<> ScenarioWaitingAsync() = 0;
};

}  // namespace vt

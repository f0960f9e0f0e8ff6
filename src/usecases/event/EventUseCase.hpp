#pragma once
// Keeps the save record's list of events done per day in step with the story:
// every event recorded as done in `EventEntity` is appended to that day's list
// of the save mirror, so that a save holds what was done on which day.
//
// `EventEntity` announces an event only the first time it is recorded in a
// playthrough, so no duplicate check is needed here. Built once, with the
// `Common` scene, and kept for the whole run. Main thread only.

#include <memory>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class EventEntity;
class SaveDataEntity;

class EventUseCase final : public di::IInitializable, public di::IDisposable {
public:
    EventUseCase(std::shared_ptr<EventEntity> eventEntity,
                 std::shared_ptr<SaveDataEntity> saveDataEntity);
    EventUseCase(const EventUseCase&) = delete;
    EventUseCase& operator=(const EventUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<EventEntity> _eventEntity;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt

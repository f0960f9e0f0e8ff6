#pragma once
// Connects the game clock to the save record and to the scenario's time
// command. The clock's time and date are mirrored into the save mirror as they
// change; at every date change the number of months the date moved is written
// where the event runner reads it (it finds the day a running event started
// from it, also across the year end); and the scenario's "Time" command either
// adds a span to the clock or sets it to a time of day, always forward.
//
// Built once with the `Common` scene and kept for the whole run. Main thread
// only: everything happens inside the clock's own publications.

#include <memory>

#include "di/Lifecycle.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class EventEntity;
class SaveDataEntity;
class TimeEntity;
class ICommandChangeTime;

class TimeUseCase final : public di::IInitializable, public di::IDisposable {
public:
    TimeUseCase(std::shared_ptr<EventEntity> eventEntity,
                std::shared_ptr<SaveDataEntity> saveDataEntity,
                std::shared_ptr<TimeEntity> timeEntity,
                std::shared_ptr<const ICommandChangeTime> commandChangeTime);
    TimeUseCase(const TimeUseCase&) = delete;
    TimeUseCase& operator=(const TimeUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void MirrorTime(GameTime time);
    void MirrorDate(GameDate date);
    // The clock moves forward to `time`: a time earlier than now is reached on
    // the next day, the current time is no change at all.
    void SetTime(GameTime time);

    std::shared_ptr<EventEntity> _eventEntity;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<TimeEntity> _timeEntity;
    std::shared_ptr<const ICommandChangeTime> _commandChangeTime;
    // Declared last: ends before the collaborators its handlers use.
    rx::CompositeDisposable _disposables;
};

}  // namespace vt

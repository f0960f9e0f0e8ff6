#include "usecases/daily/TimeUseCase.hpp"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "domain/entities/EventEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "usecases/ports/commands/ICommandChangeTime.hpp"

namespace vt {

TimeUseCase::TimeUseCase(std::shared_ptr<EventEntity> eventEntity,
                         std::shared_ptr<SaveDataEntity> saveDataEntity,
                         std::shared_ptr<TimeEntity> timeEntity,
                         std::shared_ptr<const ICommandChangeTime> commandChangeTime)
    : _eventEntity(std::move(eventEntity)),
      _saveDataEntity(std::move(saveDataEntity)),
      _timeEntity(std::move(timeEntity)),
      _commandChangeTime(std::move(commandChangeTime)) {
    if (!_eventEntity || !_saveDataEntity || !_timeEntity || !_commandChangeTime) {
        throw std::invalid_argument("TimeUseCase needs every collaborator");
    }
}

void TimeUseCase::Initialize() {
    _timeEntity->TimeReactiveProperty()
        .Subscribe([this](const GameTime& time) { MirrorTime(time); })
        .AddTo(_disposables);
    _timeEntity->DateReactiveProperty()
        .Subscribe([this](const GameDate& date) { MirrorDate(date); })
        .AddTo(_disposables);
    _commandChangeTime->AddTimeObservable()
        .Subscribe([this](const GameTime& span) { _timeEntity->TimeIncrement(span); })
        .AddTo(_disposables);
    _commandChangeTime->SetTimeObservable()
        .Subscribe([this](const GameTime& time) { SetTime(time); })
        .AddTo(_disposables);
}

void TimeUseCase::Dispose() {
    _disposables.Dispose();
}

void TimeUseCase::MirrorTime(GameTime time) {
    _saveDataEntity->Hour = time.HourValue();
    _saveDataEntity->Minute = time.MinuteValue();
}

void TimeUseCase::MirrorDate(GameDate date) {
    // Plain subtraction, not the calendar's: the year end counts -11, so the
    // event runner's date arithmetic (which wraps) still lands on the day
    // before. Every midnight is published on its own, so this never spans more
    // than one day; it is 0 when the mirror already holds the date (at start
    // and after a load).
    const std::int32_t count = date.MonthValue() - _saveDataEntity->Month;
    _eventEntity->SetIncrementedDateCount(count);
    _saveDataEntity->EventSaveData.IncrementedDateCount = count;
    _saveDataEntity->Month = date.MonthValue();
}

void TimeUseCase::SetTime(GameTime time) {
    // The difference wraps within the day, so the clock only ever runs forward.
    _timeEntity->TimeIncrement(time - _timeEntity->TimeReactiveProperty().Value());
}

}  // namespace vt

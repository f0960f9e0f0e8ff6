/*
 * Listens for finished events and appends each key to the save record's list picked by the date's
 * MonthValue; the subscription lasts from Initialize to Dispose.
 */
#include "usecases/event/EventUseCase.hpp"

#include <cstddef>
#include <utility>

#include "domain/EnumTraits.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "log/Log.hpp"

namespace vt {

EventUseCase::EventUseCase(std::shared_ptr<EventEntity> eventEntity,
                           std::shared_ptr<SaveDataEntity> saveDataEntity)
    : _eventEntity(std::move(eventEntity)), _saveDataEntity(std::move(saveDataEntity)) {}

void EventUseCase::Initialize() {
    // The handler holds its own share of the save data and does not touch this object.
    _eventEntity->AddEventObservable()
        .Subscribe([saveData = _saveDataEntity](const std::pair<GameDate, EventKey>& done) {
            auto& days = saveData->ExecutedEventMap;
            const auto month = static_cast<std::size_t>(done.first.MonthValue());
            // A mirror taken over from a damaged record may lack days; the day
            // is added rather than the record lost.
            if (month >= days.size()) {
                log::Warning("The save record has no list for month {}; adding it for {}", month,
                             EnumName(done.second));
                // With two lists and month 3, this grows the table to four: list 2 stays empty and
                // the key goes into list 3.
                days.resize(month + 1);
            }
            days[month].push_back(done.second);
        })
        .AddTo(_disposables);
}

void EventUseCase::Dispose() {
    _disposables.Dispose();
}

}  // namespace vt

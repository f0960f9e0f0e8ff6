/*
 * Merges five streams into one subscription whose reaction reads the save record and sends its
 * values to the scenario engine. The merge drops the published values, so what goes out depends
 * only on the record at that moment, not on which stream fired. A publisher must therefore have
 * updated the record before it publishes, or the engine receives the older state.
 */
#include "usecases/event/SendEventDataUseCase.hpp"

#include <utility>

#include "domain/EnumTraits.hpp"
#include "domain/Weather.hpp"
#include "domain/entities/ChatEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "log/Log.hpp"
#include "rx/OperatorsMerge.hpp"
#include "usecases/ports/controllers/IAdvDataController.hpp"

namespace vt {

namespace {

// Looks the weather up under the record's current month and sends it with HP and interests in one
// call. With no entry for that month it sends Sunny and logs a warning.
void Push(const SaveDataEntity& saveData, IAdvDataController& advData) {
    const auto found = saveData.WeatherHistory.find(saveData.Month);
    Weather::Type weather = Weather::Type::Sunny;
    if (found != saveData.WeatherHistory.end()) {
        weather = found->second;
    } else {
        // A push must not fail inside the publication that asked for it.
        log::Warning("The save record has no weather for month {}; the scenarios read {}",
                     saveData.Month, EnumName(weather));
    }
    advData.SendData(saveData.Hp, saveData.Interests, saveData.Month, weather);
}

}  // namespace

SendEventDataUseCase::SendEventDataUseCase(
    std::shared_ptr<ChatEntity> chatEntity, std::shared_ptr<EventEntity> eventEntity,
    std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
    std::shared_ptr<SaveDataEntity> saveDataEntity, std::shared_ptr<TimeEntity> timeEntity,
    std::shared_ptr<IAdvDataController> advDataController)
    : _chatEntity(std::move(chatEntity)),
      _eventEntity(std::move(eventEntity)),
      _playerPositionEntity(std::move(playerPositionEntity)),
      _saveDataEntity(std::move(saveDataEntity)),
      _timeEntity(std::move(timeEntity)),
      _advDataController(std::move(advDataController)) {}

// The reaction captures its own shared pointers instead of this object, so it keeps the record and
// the controller alive until Dispose. A second call would subscribe again and push twice for each
// change.
void SendEventDataUseCase::Initialize() {
    // The date's current value is no change, so it pushes nothing.
    rx::MergeAsUnit(_eventEntity->IsExecutingObservable(),
                    _timeEntity->DateReactiveProperty().AsObservable().Skip(1),
                    _chatEntity->InspectPropObservable(), _chatEntity->ChatObservable(),
                    _playerPositionEntity->QuickMoveObservable())
        .Subscribe([saveData = _saveDataEntity, advData = _advDataController] {
            Push(*saveData, *advData);
        })
        .AddTo(_disposables);
}

void SendEventDataUseCase::Dispose() {
    _disposables.Dispose();
}

}  // namespace vt

#pragma once
// Pushes the game state the scenario scripts read into the scenario engine's
// parameter table: HP, the seven interests, the month and the day's weather.
// It pushes whenever an event starts (a replay and a resumed event included)
// and whenever that state may have changed in daily play (a date change, a
// talk or inspect request, a placement of the player), so the parameters are
// current whenever a scenario plays.
//
// The values come from the save mirror, which the clock, weather, HP and
// relationship rules keep current. Built once, with the `Scenario` scene, and
// kept for the whole run. Main thread only.

#include <memory>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class ChatEntity;
class EventEntity;
class PlayerPositionEntity;
class SaveDataEntity;
class TimeEntity;
class IAdvDataController;

class SendEventDataUseCase final : public di::IInitializable, public di::IDisposable {
public:
    SendEventDataUseCase(std::shared_ptr<ChatEntity> chatEntity,
                         std::shared_ptr<EventEntity> eventEntity,
                         std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
                         std::shared_ptr<SaveDataEntity> saveDataEntity,
                         std::shared_ptr<TimeEntity> timeEntity,
                         std::shared_ptr<IAdvDataController> advDataController);
    SendEventDataUseCase(const SendEventDataUseCase&) = delete;
    SendEventDataUseCase& operator=(const SendEventDataUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<ChatEntity> _chatEntity;
    std::shared_ptr<EventEntity> _eventEntity;
    std::shared_ptr<PlayerPositionEntity> _playerPositionEntity;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<TimeEntity> _timeEntity;
    std::shared_ptr<IAdvDataController> _advDataController;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt

#pragma once
// Keeps the save record's forced rooms in step with the characters, and ends
// the day-long ones when the date changes.
//
// A forced room holds a character in one scene whatever the schedule says,
// until it expires: never (`None`), at the next date change (`Day`), or when
// the event that set it ends (`EndOfEvent`, ended by the event runner). Every
// change a character's entity announces is copied into the record as the
// entity holds it then; after an expiry that is the last forced scene with
// `Disabled`. A date change counts however it comes about (midnight, sleep,
// the time skip, a scenario's time or sleep command), in free play and inside
// an event.
//
// Built once, with the `Scenario` scene, and kept for the whole run. Main
// thread only.

#include <map>
#include <memory>
#include <vector>

#include "di/Lifecycle.hpp"
#include "domain/Enumerations.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class CharacterPositionEntity;
class SaveDataEntity;
class TimeEntity;

class OverrideSceneUseCase final : public di::IInitializable, public di::IDisposable {
public:
    // The collaborators in the order the game binds them (the characters in
    // the order `Daikoku` to `Jurojin`).
    OverrideSceneUseCase(
        const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositions,
        std::shared_ptr<SaveDataEntity> saveDataEntity,
        std::shared_ptr<const TimeEntity> timeEntity);
    OverrideSceneUseCase(const OverrideSceneUseCase&) = delete;
    OverrideSceneUseCase& operator=(const OverrideSceneUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::map<CharacterEnum, std::shared_ptr<CharacterPositionEntity>> _characters;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<const TimeEntity> _timeEntity;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt

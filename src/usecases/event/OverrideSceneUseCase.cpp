/*
 * Gives each character two subscriptions: the entity's override announcements are written to the
 * save record, and date changes expire a day-long override. The date handler does not touch the
 * record itself; it only tells the entity to expire. Nothing is connected until `Initialize` runs.
 */
#include "usecases/event/OverrideSceneUseCase.hpp"

#include <stdexcept>
#include <utility>

#include "domain/OverrideSceneInfo.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "rx/OperatorsFilter.hpp"
#include "rx/Subscription.hpp"

namespace vt {

OverrideSceneUseCase::OverrideSceneUseCase(
    const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositions,
    std::shared_ptr<SaveDataEntity> saveDataEntity, std::shared_ptr<const TimeEntity> timeEntity)
    : _saveDataEntity(std::move(saveDataEntity)), _timeEntity(std::move(timeEntity)) {
    if (!_saveDataEntity || !_timeEntity) {
        throw std::invalid_argument("OverrideSceneUseCase needs every collaborator");
    }
    for (const auto& entity : characterPositions) {
        if (!entity) {
            throw std::invalid_argument("OverrideSceneUseCase needs every character's position");
        }
        // Two entities of the same character type leave only the later one in the map.
        _characters[entity->CharacterType()] = entity;
    }
}

void OverrideSceneUseCase::Initialize() {
    for (const auto& [character, entity] : _characters) {
        // The raw pointer stays valid because `_characters` owns the entity and is not changed
        // after construction.
        CharacterPositionEntity* const held = entity.get();
        entity->OverrideSceneExpiredObservable()
            .Subscribe([this, character = character, held](OverrideSceneExpired) {
                _saveDataEntity->CharactersOverride[character] =
                    OverrideSceneInfo(held->OverrideSceneName(), held->OverrideStatus());
            })
            .AddTo(_disposables);
        // The property hands over the current date first; only changes count.
        _timeEntity->DateReactiveProperty()
            .AsObservable()
            .Skip(1)
            .Subscribe([held](GameDate) {
                // The status is read when the date changes, so an override set after `Initialize`
                // counts too, and one already expired is left alone.
                if (held->OverrideStatus() == OverrideSceneExpired::Day) {
                    held->ExpiredOverrideField();
                }
            })
            .AddTo(_disposables);
    }
}

void OverrideSceneUseCase::Dispose() {
    _disposables.Dispose();
}

}  // namespace vt

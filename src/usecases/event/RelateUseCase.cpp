/*
 * Connects the relationship entity to the save record and to two command ports. Up and down
 * commands change the entity, and a replaced entry in its map is copied to the record, so the
 * command handlers do not write the record themselves. Ranking questions are filtered and clamped
 * here, then answered from the entity's ranking, with `Player` standing for no character. All of
 * this runs between `Initialize` and `Dispose`.
 */
#include "usecases/event/RelateUseCase.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "domain/EnumTraits.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "log/Log.hpp"
#include "rx/Subscription.hpp"
#include "usecases/ports/commands/ICommandCalcRelationship.hpp"
#include "usecases/ports/commands/ICommandChangeRelationship.hpp"

namespace vt {

RelateUseCase::RelateUseCase(
    const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositions,
    std::shared_ptr<RelationshipEntity> relationshipEntity,
    std::shared_ptr<SaveDataEntity> saveDataEntity,
    std::shared_ptr<ICommandCalcRelationship> commandCalcRelationship,
    std::shared_ptr<const ICommandChangeRelationship> commandChangeRelationship)
    : _characters(characterPositions),
      _relationshipEntity(std::move(relationshipEntity)),
      _saveDataEntity(std::move(saveDataEntity)),
      _commandCalcRelationship(std::move(commandCalcRelationship)),
      _commandChangeRelationship(std::move(commandChangeRelationship)) {
    // The members are tested, not the parameters, which have been moved from and are null by now.
    if (!_relationshipEntity || !_saveDataEntity || !_commandCalcRelationship ||
        !_commandChangeRelationship) {
        throw std::invalid_argument("RelateUseCase needs every collaborator");
    }
    if (std::any_of(_characters.begin(), _characters.end(),
                    [](const auto& entity) { return !entity; })) {
        throw std::invalid_argument("RelateUseCase needs every character's position");
    }
}

void RelateUseCase::Initialize() {
    // Subscribed before the commands, so that a change they cause is already being copied to the
    // record.
    _relationshipEntity->Map()
        .ObserveReplace()
        .Subscribe([this](const RelationshipEntity::InterestMap::ReplaceEvent& change) {
            _saveDataEntity->Interests[change.key] = change.newValue.Value();
        })
        .AddTo(_disposables);

    _commandCalcRelationship->Observable()
        .Subscribe([this](const ICommandCalcRelationship::Question& question) {
            // Stays `Player` if the ranking throws, the same answer as when no candidate is left.
            CharacterEnum answer = CharacterEnum::Player;
            try {
                answer = RankedCharacter(question.first, question.second);
            } catch (const std::exception& error) {
                log::Error("The ranking question could not be answered: {}", error.what());
            }
            // Always answered, so the waiting command goes on.
            _commandCalcRelationship->ReturnCharacter(answer);
        })
        .AddTo(_disposables);

    _commandChangeRelationship->UpObservable()
        .Subscribe([this](const std::pair<CharacterEnum, Interest>& change) {
            // The amount is passed on as it came; the direction lies only in which stream
            // delivered it.
            _relationshipEntity->Up(change.first, change.second);
        })
        .AddTo(_disposables);
    _commandChangeRelationship->DownObservable()
        .Subscribe([this](const std::pair<CharacterEnum, Interest>& change) {
            _relationshipEntity->Down(change.first, change.second);
        })
        .AddTo(_disposables);
}

void RelateUseCase::Dispose() {
    _disposables.Dispose();
}

bool RelateUseCase::IsOffTheShip(CharacterEnum character) const {
    // Held in `Scenario` for good or for the day; a hold until the event's end
    // still lets the character be ranked.
    for (const auto& entity : _characters) {
        if (entity->CharacterType() == character) {
            const OverrideSceneExpired status = entity->OverrideStatus();
            // Naming the two statuses also leaves out `Disabled`, whose scene name may still read
            // `Scenario` from an expired hold.
            return (status == OverrideSceneExpired::None || status == OverrideSceneExpired::Day) &&
                   entity->OverrideSceneName() == SceneName::Scenario;
        }
    }
    // A character without a position entity can still be ranked.
    return false;
}

// `rank` is a place counted from 0 among the candidates, not a relationship rank. Targets naming
// the player, one character twice and another once leave two candidates; if neither is held and
// the ranking has both, places 0 and 1 stand, 5 becomes 1 and -3 becomes 0.
CharacterEnum RelateUseCase::RankedCharacter(const std::vector<CharacterEnum>& targets,
                                             std::int32_t rank) const {
    std::vector<CharacterEnum> candidates;
    for (const CharacterEnum character : targets) {
        // The player is never ranked; repeats count once.
        if (character == CharacterEnum::Player || IsOffTheShip(character) ||
            std::find(candidates.begin(), candidates.end(), character) != candidates.end()) {
            continue;
        }
        candidates.push_back(character);
    }
    // Only the characters the ranking holds can be answered.
    const std::vector<CharacterEnum> ranked = _relationshipEntity->GetCharacterRanks();
    // Counts ranked characters rather than taking the size of `candidates`, since a candidate
    // missing from the ranking would let through a place with nobody behind it.
    const auto count = static_cast<std::int32_t>(
        std::count_if(ranked.begin(), ranked.end(), [&](CharacterEnum character) {
            return std::find(candidates.begin(), candidates.end(), character) != candidates.end();
        }));
    // Must come before the clamping: with a count of 0 the last place would be -1.
    if (count == 0) {
        log::Warning("The ranking question has no candidate left; answered with no character");
        return CharacterEnum::Player;
    }
    std::int32_t place = rank;
    if (place < 0) {
        log::Warning("The ranking question asked for place {}; answered with the first", rank);
        place = 0;
    } else if (place >= count) {
        log::Warning(
            "The ranking question asked for place {} of {} candidates; answered with "
            "the last",
            rank, count);
        place = count - 1;
    }
    return _relationshipEntity->GetRankedCharacter(candidates, place);
}

}  // namespace vt

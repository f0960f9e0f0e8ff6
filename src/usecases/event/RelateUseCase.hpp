#pragma once
// The scenario's relationship commands: "_interest" raises or lowers one
// character's interest, and "_calcRelationship" asks which of some candidates
// holds a given place in the ranking by interest. It also copies every set of
// an interest into the save record (loads and new games included).
//
// The ranking question is answered while it is being asked, and always
// answered, so the waiting command is released: characters taken off the ship
// for good or for the day are left out of the candidates, repeats count once,
// and ties go to the earlier character (Daikoku first). A place below the
// first is read as the first and a place beyond the candidates as the last
// (the lowest-ranked remaining one), each with a warning; with no candidate at
// all the answer is `Player`, which the command reads as no character.
//
// Built once, with the `Common` scene, and kept for the whole run. Main thread
// only.

#include <cstdint>
#include <memory>
#include <vector>

#include "di/Lifecycle.hpp"
#include "domain/Enumerations.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class CharacterPositionEntity;
class RelationshipEntity;
class SaveDataEntity;
class ICommandCalcRelationship;
class ICommandChangeRelationship;

class RelateUseCase final : public di::IInitializable, public di::IDisposable {
public:
    // The collaborators in the order the game binds them (the characters in
    // the order `Daikoku` to `Jurojin`).
    RelateUseCase(const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositions,
                  std::shared_ptr<RelationshipEntity> relationshipEntity,
                  std::shared_ptr<SaveDataEntity> saveDataEntity,
                  std::shared_ptr<ICommandCalcRelationship> commandCalcRelationship,
                  std::shared_ptr<const ICommandChangeRelationship> commandChangeRelationship);
    RelateUseCase(const RelateUseCase&) = delete;
    RelateUseCase& operator=(const RelateUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The answer to a ranking question (see above).
    CharacterEnum RankedCharacter(const std::vector<CharacterEnum>& targets,
                                  std::int32_t rank) const;

private:
    bool IsOffTheShip(CharacterEnum character) const;

    std::vector<std::shared_ptr<CharacterPositionEntity>> _characters;
    std::shared_ptr<RelationshipEntity> _relationshipEntity;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<ICommandCalcRelationship> _commandCalcRelationship;
    std::shared_ptr<const ICommandChangeRelationship> _commandChangeRelationship;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt

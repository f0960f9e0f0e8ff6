/*
 * Copies most of the state the event filters read into plain members at construction, then answers
 * their queries from those copies. Relationship ranks and rooms are the exception: the first query
 * for a character asks the live object and stores the answer in that character's slot, which is
 * why const methods write to mutable fields. Slots sit in an array indexed by the character's
 * number, and `IndexOf` turns a character into that index. Done events sit in a bitset indexed by
 * key number, with a vector for keys that have no bit.
 */
#include "usecases/event/JudgingSnapshot.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "domain/EventKeyExtend.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/StoryEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "usecases/ports/repositories/IPositionRepository.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"

namespace vt {

namespace {

// The characters are numbered from 0 (the player) without gaps, so a number is
// an index.
constexpr bool CharactersAreNumberedInOrder() {
    std::int32_t expected = 0;
    for (const auto& member : EnumMembers<CharacterEnum>()) {
        // Members numbered 0, 1, 2 pass; with 0, 1, 3 the third is compared with 2 and the build
        // stops at the assertion below.
        if (ToInt(member.value) != expected++) {
            return false;
        }
    }
    return true;
}
static_assert(CharactersAreNumberedInOrder());

}  // namespace

// A character missing from `characterPositions` keeps a default slot: not held, and `SceneOf`
// throws for it, while its count and rank still work.
JudgingSnapshot::JudgingSnapshot(const CharacterPositions& characterPositions,
                                 const EventEntity& eventEntity,
                                 const RelationshipEntity& relationshipEntity,
                                 const SceneEntity& sceneEntity, const StoryEntity& storyEntity,
                                 const TimeEntity& timeEntity, const WeatherEntity& weatherEntity,
                                 const IPositionRepository& positionRepository,
                                 const ILoadedScenes& loadedScenes)
    : _relationshipEntity(relationshipEntity),
      _positionRepository(positionRepository),
      _sceneCount(loadedScenes.Count()),
      _baseScene(sceneEntity.BaseScene()),
      _fieldScene(sceneEntity.FieldScene()),
      _today(timeEntity.DateReactiveProperty().Value()),
      _now(timeEntity.TimeReactiveProperty().Value()),
      _todayWeather(weatherEntity.TodayWeather()),
      _nextEvent(storyEntity.NextEvent()) {
    for (const auto& [character, entity] : characterPositions) {
        const std::optional<std::size_t> index = IndexOf(character);
        if (!index) {
            continue;
        }
        Character& slot = _characters[*index];
        slot.entity = entity.get();
        // The status is tested as well as the scene because an expired override keeps its last
        // scene name, so `Scenario` with `Disabled` is not a hold.
        slot.held = entity->OverrideStatus() != OverrideSceneExpired::Disabled &&
                    entity->OverrideSceneName() == SceneName::Scenario;
    }
    for (const auto& [date, done] : eventEntity.EventMap()) {
        const bool isToday = date == _today;
        for (const EventKey key : done) {
            const auto value = static_cast<std::size_t>(ToInt(key));
            // `std::bitset::set` throws past its end, so other keys go to the vector. If the last
            // member were number 120, `KeyBits` would be 121: key 120 takes the last bit and key
            // 121 goes to the vector.
            if (ToInt(key) >= 0 && value < KeyBits) {
                _executed.set(value);
            } else {
                _executedBeyond.push_back(key);
            }
            // Comes after the key is recorded, so parts and first sections are known as done
            // although they add nothing to the daily count.
            if (isToday && !EventKeyExtend::IsPartEvent(key) &&
                !EventKeyExtend::IsFirstSection(key)) {
                if (const std::optional<std::size_t> index =
                        IndexOf(EventKeyExtend::GetCharacter(key))) {
                    ++_characters[*index].countedToday;
                }
            }
        }
    }
}

// None for a number outside the array; each caller picks its own fallback, such as zero, false, a
// live question or an exception.
std::optional<std::size_t> JudgingSnapshot::IndexOf(CharacterEnum character) {
    const std::int32_t value = ToInt(character);
    if (value < 0 || static_cast<std::size_t>(value) >= CharacterCount) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(value);
}

bool JudgingSnapshot::IsExecutedBeyond(EventKey key) const {
    return std::find(_executedBeyond.begin(), _executedBeyond.end(), key) !=
           _executedBeyond.end();
}

std::int32_t JudgingSnapshot::CountedToday(CharacterEnum character) const {
    const std::optional<std::size_t> index = IndexOf(character);
    return index ? _characters[*index].countedToday : 0;
}

bool JudgingSnapshot::IsHeldInScenario(CharacterEnum character) const {
    const std::optional<std::size_t> index = IndexOf(character);
    return index && _characters[*index].held;
}

// Finds the character's own rank once, after which `IsOverRank` only compares numbers, a lower
// number being better. If the first rank reached is number 2, asking for rank 3 gives 3 >= 2,
// true, and asking for rank 1 gives 1 >= 2, false.
bool JudgingSnapshot::IsOverRankFirstTime(CharacterEnum character, RelationshipRank rank) const {
    const std::optional<std::size_t> index = IndexOf(character);
    if (!index) {
        return _relationshipEntity.IsOverRank(character, rank);
    }
    const Character& slot = _characters[*index];
    if (!slot.rank) {
        // The best rank the character reaches is the character's own: every
        // rank from there down is reached too.
        std::int32_t reached = std::numeric_limits<std::int32_t>::max();
        // Stopping at the first rank reached is right only while the members are listed from best
        // to worst.
        for (const auto& member : EnumMembers<RelationshipRank>()) {
            if (_relationshipEntity.IsOverRank(character, member.value)) {
                reached = ToInt(member.value);
                break;
            }
        }
        // When no rank is reached this stores the largest 32-bit number, so later comparisons fail
        // without asking the entity again.
        slot.rank = reached;
    }
    return ToInt(rank) >= *slot.rank;
}

SceneName JudgingSnapshot::SceneOf(CharacterEnum character) const {
    const std::optional<std::size_t> index = IndexOf(character);
    const Character* slot = index ? &_characters[*index] : nullptr;
    if (slot == nullptr || slot->entity == nullptr) {
        throw std::out_of_range(fmt::format(
            "No position entity for {}: nobody places them in a room", EnumName(character)));
    }
    // A failed lookup is not repeated: later calls rethrow the stored exception. This must come
    // before the test of `scene`, which is still empty after a failure.
    if (slot->sceneError) {
        std::rethrow_exception(slot->sceneError);
    }
    if (!slot->scene) {
        const CharacterPositionEntity& entity = *slot->entity;
        // Read at the first call and not at construction, unlike `held`, so an override changed in
        // between would leave the two disagreeing within one snapshot.
        if (entity.OverrideStatus() != OverrideSceneExpired::Disabled) {
            slot->scene = entity.OverrideSceneName();
        } else {
            try {
                // The schedule's rows of month 0, as the daily placement reads
                // them, so the judge sees a character where the room shows it.
                slot->scene = _positionRepository.FindCharactersScene(character, _todayWeather,
                                                                       _now, 0);
            } catch (...) {
                slot->sceneError = std::current_exception();
                throw;
            }
        }
    }
    return *slot->scene;
}

}  // namespace vt

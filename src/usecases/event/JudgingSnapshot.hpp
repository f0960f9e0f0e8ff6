#pragma once
// What the reachability filters of every event read of the world, taken once
// for a judging pass (one clock tick, one talk request, one refresh of the
// character list) instead of once per event: the loaded scenes and the base
// scene, the date, the time, today's weather, the pending next event, the
// events done (as a set), how many counted events each character has today,
// who is held in the scenario, each character's relationship rank, and,
// asked for on first use, the room each character stands in.
//
// A snapshot is only as good as the moment it was taken: the filters drop it
// at the end of the pass and take a new one after anything that may change the
// world inside a pass (an ignition). The rooms are looked up lazily so that a
// pass asks the schedule exactly for the characters some event needs, and a
// lookup that fails fails each event that reads it, as it would without the
// snapshot. Main thread only.

#include <array>
#include <bitset>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "domain/EnumTraits.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/Weather.hpp"

namespace vt {

class CharacterPositionEntity;
class EventEntity;
class RelationshipEntity;
class SceneEntity;
class StoryEntity;
class TimeEntity;
class WeatherEntity;
class IPositionRepository;
class ILoadedScenes;

class JudgingSnapshot final {
public:
    using CharacterPositions =
        std::map<CharacterEnum, std::shared_ptr<const CharacterPositionEntity>>;

    // Everything named must outlive the snapshot.
    JudgingSnapshot(const CharacterPositions& characterPositions, const EventEntity& eventEntity,
                    const RelationshipEntity& relationshipEntity, const SceneEntity& sceneEntity,
                    const StoryEntity& storyEntity, const TimeEntity& timeEntity,
                    const WeatherEntity& weatherEntity,
                    const IPositionRepository& positionRepository,
                    const ILoadedScenes& loadedScenes);

    std::int32_t SceneCount() const { return _sceneCount; }
    SceneName BaseScene() const { return _baseScene; }
    SceneName FieldScene() const { return _fieldScene; }
    GameDate Today() const { return _today; }
    GameTime Now() const { return _now; }
    vt::Weather TodayWeather() const { return _todayWeather; }
    EventKey NextEvent() const { return _nextEvent; }

    // Recorded as done on any day.
    bool IsExecuted(EventKey key) const {
        const std::int32_t value = ToInt(key);
        if (value >= 0 && static_cast<std::size_t>(value) < KeyBits) {
            return _executed.test(static_cast<std::size_t>(value));
        }
        return IsExecutedBeyond(key);
    }
    // Today's events of the character that count towards the daily limit
    // (parts and first sections do not).
    std::int32_t CountedToday(CharacterEnum character) const;
    // A scenario keeps the character in the `Scenario` scene; false for
    // anybody without a position entity.
    bool IsHeldInScenario(CharacterEnum character) const;
    // The character's rank is `rank` or better.
    bool IsOverRank(CharacterEnum character, RelationshipRank rank) const {
        const std::int32_t value = ToInt(character);
        if (value >= 0 && static_cast<std::size_t>(value) < CharacterCount &&
            _characters[static_cast<std::size_t>(value)].rank) {
            return ToInt(rank) >= *_characters[static_cast<std::size_t>(value)].rank;
        }
        return IsOverRankFirstTime(character, rank);
    }
    // The room the character is in: the pinned room while a scenario pins the
    // character, else the schedule's. Fails as the live lookup does (out of
    // range for a character without a position entity).
    SceneName SceneOf(CharacterEnum character) const;

private:
    static constexpr std::size_t CharacterCount = EnumMembers<CharacterEnum>().size();
    static constexpr std::size_t KeyBits =
        static_cast<std::size_t>(EnumMembers<EventKey>().back().value) + 1;
    static std::optional<std::size_t> IndexOf(CharacterEnum character);
    bool IsExecutedBeyond(EventKey key) const;
    bool IsOverRankFirstTime(CharacterEnum character, RelationshipRank rank) const;

    struct Character {
        const CharacterPositionEntity* entity = nullptr;
        bool held = false;
        std::int32_t countedToday = 0;
        // The number of the character's rank (ranks count upwards from the
        // best), asked for on first use.
        mutable std::optional<std::int32_t> rank;
        mutable std::optional<SceneName> scene;
        mutable std::exception_ptr sceneError;
    };

    const RelationshipEntity& _relationshipEntity;
    const IPositionRepository& _positionRepository;
    std::int32_t _sceneCount;
    SceneName _baseScene;
    SceneName _fieldScene;
    GameDate _today;
    GameTime _now;
    vt::Weather _todayWeather;
    EventKey _nextEvent;
    std::bitset<KeyBits> _executed;
    // Done keys outside the members' range (none in a sound record).
    std::vector<EventKey> _executedBeyond;
    std::array<Character, CharacterCount> _characters;
};

}  // namespace vt

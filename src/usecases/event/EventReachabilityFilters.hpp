#pragma once
// The tests that decide whether a story event may start now: thirteen filters
// tried in a fixed order (the cheap state checks first, the scenario-parameter
// lookups late), the small flag language of the condition table, and the room
// test that a trigger adds on top. The event judge applies them to every
// trigger of an event and, without the room test, to the refresh of the events
// the character list shows as reachable.
//
// Stateless: every test reads the entities and the designer tables at the
// moment it runs, so a trigger can pass at one minute and fail at the next.
// Within a judging pass (`BeginPass` to `EndPass`, or a `PassScope`), what
// every event reads of the world is taken once, at the start of the pass and
// again after `Retake`, rather than once per event; the answers are the same.
// A test throws what the tables and the scenario bridge throw (a condition row
// that is missing, a flag the scenario engine cannot evaluate, a "#STAY" flag on
// an event of no character); the judge catches that per event key. Main thread
// only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/EnumTraits.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "usecases/event/JudgingSnapshot.hpp"

namespace vt {

class CharacterPositionEntity;
class EventEntity;
class RelationshipEntity;
class SceneEntity;
class StoryEntity;
class TimeEntity;
class WeatherEntity;
class IAdvDataController;
class IEventConditionRepository;
class IEventContentRepository;
class IPositionRepository;
class ILoadedScenes;

// The filters in the order they are tried; an event fails at the first one that
// does not hold, and the later ones are not evaluated.
#define VT_REACHABILITY_FILTER(X) \
    X(PlayInRoom, 1)              \
    X(NotInEvent, 2)              \
    X(NotDone, 3)                 \
    X(MonthWindow, 4)             \
    X(TimeWindow, 5)              \
    X(NobodyHeldInScenario, 6)    \
    X(TargetInEventRoom, 7)       \
    X(Prerequisites, 8)           \
    X(Flags, 9)                   \
    X(Weather, 10)                \
    X(Relationship, 11)           \
    X(EndingCandidate, 12)        \
    X(StoryOrder, 13)
enum class ReachabilityFilter : std::int32_t { VT_REACHABILITY_FILTER(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(ReachabilityFilter, VT_REACHABILITY_FILTER)

class EventReachabilityFilters final {
public:
    using CharacterPositions =
        std::map<CharacterEnum, std::shared_ptr<const CharacterPositionEntity>>;

    // Every collaborator is required (std::invalid_argument otherwise); a
    // position entity is filed under its own `CharacterType`.
    EventReachabilityFilters(
        const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositionEntities,
        std::shared_ptr<const EventEntity> eventEntity,
        std::shared_ptr<const RelationshipEntity> relationshipEntity,
        std::shared_ptr<const SceneEntity> sceneEntity,
        std::shared_ptr<const StoryEntity> storyEntity,
        std::shared_ptr<const TimeEntity> timeEntity,
        std::shared_ptr<const WeatherEntity> weatherEntity,
        std::shared_ptr<IAdvDataController> advDataController,
        std::shared_ptr<const IEventConditionRepository> eventConditionRepository,
        std::shared_ptr<const IEventContentRepository> eventContentRepository,
        std::shared_ptr<const IPositionRepository> positionRepository,
        std::shared_ptr<const ILoadedScenes> loadedScenes);
    EventReachabilityFilters(const EventReachabilityFilters&) = delete;
    EventReachabilityFilters& operator=(const EventReachabilityFilters&) = delete;

    // The first filter, in order, that the event fails now; none when all
    // thirteen hold.
    std::optional<ReachabilityFilter> FirstFailingFilter(EventKey key) const;
    // All thirteen filters hold now.
    bool IsReachable(EventKey key) const;
    // One filter on its own.
    bool Passes(ReachabilityFilter filter, EventKey key) const;

    // The room test of a trigger: the event's room is `Common` (any room) or the
    // room the player is in.
    bool IsInEventRoom(EventKey key) const;

    // The event is recorded as done on any day: an event is done once, whatever
    // its day.
    bool IsExecuted(EventKey key) const;
    // Every flag text of the event passes (see the .cpp for the flag language).
    bool IsEventFlagged(EventKey key) const;
    // The room the character is in now: the pinned room while a scenario pins
    // the character, else the schedule's room for today's weather and the time.
    // std::out_of_range for a character without a position entity (`Player`).
    SceneName GetSceneOfCharacter(CharacterEnum character) const;
    // The event's own character, then the others taking part.
    std::vector<CharacterEnum> GetEventCharacters(EventKey eventKey) const;

    const CharacterPositions& CharacterPositionEntities() const { return _characterPositions; }

    // A judging pass: every event judged by one trigger, or one refresh. Passes
    // nest; the world is taken again at every begin and at the end of a nested
    // pass. The caller must end every pass it begins, before the world changes
    // outside it.
    void BeginPass() const;
    void EndPass() const;
    // The world changed inside the pass (an ignition): take it again.
    void Retake() const;
    // Ends every pass (the judge is disposed in the middle of one).
    void EndAllPasses() const;
    // A pass for the scope of the object.
    class [[nodiscard]] PassScope {
    public:
        explicit PassScope(const EventReachabilityFilters& filters) : _filters(filters) {
            _filters.BeginPass();
        }
        ~PassScope() { _filters.EndPass(); }
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;

    private:
        const EventReachabilityFilters& _filters;
    };

private:
    JudgingSnapshot TakeSnapshot() const;
    bool IsPlayInRoom() const;
    bool IsNotInEvent() const;
    bool IsInMonthWindow(EventKey key) const;
    bool IsInTimeWindow(EventKey key) const;
    bool IsNobodyHeldInScenario(EventKey key) const;
    bool IsHeldInScenario(CharacterEnum character) const;
    bool IsTargetInEventRoom(EventKey key) const;
    bool ArePrerequisitesDone(EventKey key) const;
    bool IsWeatherMet(EventKey key) const;
    bool IsRelationshipMet(EventKey key) const;
    bool IsEndingCandidate(EventKey key) const;
    bool IsWithinTodaysLimit(EventKey key) const;
    bool IsFlagPassing(EventKey key, const std::string& flag) const;

    CharacterPositions _characterPositions;
    std::shared_ptr<const EventEntity> _eventEntity;
    std::shared_ptr<const RelationshipEntity> _relationshipEntity;
    std::shared_ptr<const SceneEntity> _sceneEntity;
    std::shared_ptr<const StoryEntity> _storyEntity;
    std::shared_ptr<const TimeEntity> _timeEntity;
    std::shared_ptr<const WeatherEntity> _weatherEntity;
    std::shared_ptr<IAdvDataController> _advDataController;
    std::shared_ptr<const IEventConditionRepository> _eventConditionRepository;
    std::shared_ptr<const IEventContentRepository> _eventContentRepository;
    std::shared_ptr<const IPositionRepository> _positionRepository;
    std::shared_ptr<const ILoadedScenes> _loadedScenes;
    // The world of the open pass; none outside a pass.
    mutable std::optional<JudgingSnapshot> _snapshot;
    mutable std::int32_t _passDepth = 0;
};

}  // namespace vt

#include "usecases/event/EventReachabilityFilters.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "domain/EventKeyExtend.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameField.hpp"
#include "domain/GameTime.hpp"
#include "domain/Weather.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/StoryEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "usecases/ports/controllers/IAdvDataController.hpp"
#include "usecases/ports/repositories/IEventConditionRepository.hpp"
#include "usecases/ports/repositories/IEventContentRepository.hpp"
#include "usecases/ports/repositories/IPositionRepository.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"

namespace vt {

namespace {

// The permanent scenes (`Common` and `Scenario`); a playthrough adds a room and
// a base scene to them. With only these loaded the player is at the title, or
// in the middle of a scene change that has unloaded the room.
constexpr std::int32_t PermanentSceneCount = 2;

// Once two events of one character are recorded on a day, that character's
// other events wait for another day. Parts and first sections do not count: they
// come with an event that already counts.
constexpr std::size_t EventsPerCharacterPerDay = 2;

// The flag language of the condition table. A flag text is, in practice, one of
//   "#STAY"     the event's own character must be in the event's room;
//   "name"      the boolean scenario parameter of that name must not be false;
//   "!KEY"      the event KEY (a member name or its number) must not be done;
//   "a >= 3"    a scenario expression with a comparison that must hold.
// Every text goes through every test that matches it, in that order: a "!KEY"
// or a "#STAY" is also looked up as a parameter name first. A text that matches
// no test passes.
constexpr std::string_view StayFlag = "#STAY";

// The characters are numbered from 0 (the player) without gaps.
constexpr bool IsCharacterMember(CharacterEnum character) {
    return ToInt(character) >= 0 &&
           static_cast<std::size_t>(ToInt(character)) < EnumMembers<CharacterEnum>().size();
}

bool IsWordCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes of a multi-byte UTF-8 sequence count as word characters (letters of
    // other scripts); no key name has them, so such a text names no event.
    return byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9') || c == '_';
}

// The event a negation flag names: "!" followed by one or more word characters
// and nothing else (a single line feed at the very end is allowed, as the table
// editor leaves one now and then). None for any other text, and for a text that
// names no event, so that text guards nothing.
std::optional<EventKey> NegatedEventKey(std::string_view flag) {
    if (!flag.empty() && flag.back() == '\n') {
        flag.remove_suffix(1);
    }
    if (flag.size() < 2 || flag.front() != '!') {
        return std::nullopt;
    }
    const std::string_view name = flag.substr(1);
    if (!std::all_of(name.begin(), name.end(), IsWordCharacter)) {
        return std::nullopt;
    }
    return ParseEnum<EventKey>(name);
}

// Any of "<", ">", "<=", ">=", "==" or "!=" ("<=" and ">=" contain "<" and
// ">"), in one walk over the text: this runs for every flag of every event on
// every tick.
bool HasComparison(std::string_view flag) {
    for (std::size_t index = 0; index < flag.size(); ++index) {
        const char c = flag[index];
        if (c == '<' || c == '>') {
            return true;
        }
        if ((c == '=' || c == '!') && index + 1 < flag.size() && flag[index + 1] == '=') {
            return true;
        }
    }
    return false;
}

}  // namespace

EventReachabilityFilters::EventReachabilityFilters(
    const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositionEntities,
    std::shared_ptr<const EventEntity> eventEntity,
    std::shared_ptr<const RelationshipEntity> relationshipEntity,
    std::shared_ptr<const SceneEntity> sceneEntity, std::shared_ptr<const StoryEntity> storyEntity,
    std::shared_ptr<const TimeEntity> timeEntity,
    std::shared_ptr<const WeatherEntity> weatherEntity,
    std::shared_ptr<IAdvDataController> advDataController,
    std::shared_ptr<const IEventConditionRepository> eventConditionRepository,
    std::shared_ptr<const IEventContentRepository> eventContentRepository,
    std::shared_ptr<const IPositionRepository> positionRepository,
    std::shared_ptr<const ILoadedScenes> loadedScenes)
    : _eventEntity(std::move(eventEntity)),
      _relationshipEntity(std::move(relationshipEntity)),
      _sceneEntity(std::move(sceneEntity)),
      _storyEntity(std::move(storyEntity)),
      _timeEntity(std::move(timeEntity)),
      _weatherEntity(std::move(weatherEntity)),
      _advDataController(std::move(advDataController)),
      _eventConditionRepository(std::move(eventConditionRepository)),
      _eventContentRepository(std::move(eventContentRepository)),
      _positionRepository(std::move(positionRepository)),
      _loadedScenes(std::move(loadedScenes)) {
    if (!_eventEntity || !_relationshipEntity || !_sceneEntity || !_storyEntity || !_timeEntity ||
        !_weatherEntity || !_advDataController || !_eventConditionRepository ||
        !_eventContentRepository || !_positionRepository || !_loadedScenes) {
        throw std::invalid_argument("The event filters need every collaborator");
    }
    for (const auto& entity : characterPositionEntities) {
        if (!entity) {
            throw std::invalid_argument("The event filters were given an empty position entity");
        }
        if (!_characterPositions.emplace(entity->CharacterType(), entity).second) {
            throw std::invalid_argument(
                fmt::format("Two position entities for {}", EnumName(entity->CharacterType())));
        }
    }
}

void EventReachabilityFilters::BeginPass() const {
    ++_passDepth;
    _snapshot.emplace(TakeSnapshot());
}

void EventReachabilityFilters::EndPass() const {
    if (_passDepth == 0) {
        return;
    }
    if (--_passDepth == 0) {
        _snapshot.reset();
    } else {
        // The nested pass ran inside the outer one's ignition; the world the
        // outer pass goes on with is today's.
        _snapshot.emplace(TakeSnapshot());
    }
}

void EventReachabilityFilters::Retake() const {
    if (_passDepth > 0) {
        _snapshot.emplace(TakeSnapshot());
    }
}

void EventReachabilityFilters::EndAllPasses() const {
    _passDepth = 0;
    _snapshot.reset();
}

JudgingSnapshot EventReachabilityFilters::TakeSnapshot() const {
    return JudgingSnapshot(_characterPositions, *_eventEntity, *_relationshipEntity,
                           *_sceneEntity, *_storyEntity, *_timeEntity, *_weatherEntity,
                           *_positionRepository, *_loadedScenes);
}

std::optional<ReachabilityFilter> EventReachabilityFilters::FirstFailingFilter(EventKey key) const {
    for (const auto& member : EnumMembers<ReachabilityFilter>()) {
        if (!Passes(member.value, key)) {
            return member.value;
        }
    }
    return std::nullopt;
}

bool EventReachabilityFilters::IsReachable(EventKey key) const {
    // The filters in their order, written out: this runs for every event on
    // every tick of the clock.
    return IsPlayInRoom() && IsNotInEvent() && !IsExecuted(key) && IsInMonthWindow(key) &&
           IsInTimeWindow(key) && IsNobodyHeldInScenario(key) && IsTargetInEventRoom(key) &&
           ArePrerequisitesDone(key) && IsEventFlagged(key) && IsWeatherMet(key) &&
           IsRelationshipMet(key) && IsEndingCandidate(key) && IsWithinTodaysLimit(key);
}

bool EventReachabilityFilters::Passes(ReachabilityFilter filter, EventKey key) const {
    switch (filter) {
        case ReachabilityFilter::PlayInRoom:
            return IsPlayInRoom();
        case ReachabilityFilter::NotInEvent:
            return IsNotInEvent();
        case ReachabilityFilter::NotDone:
            return !IsExecuted(key);
        case ReachabilityFilter::MonthWindow:
            return IsInMonthWindow(key);
        case ReachabilityFilter::TimeWindow:
            return IsInTimeWindow(key);
        case ReachabilityFilter::NobodyHeldInScenario:
            return IsNobodyHeldInScenario(key);
        case ReachabilityFilter::TargetInEventRoom:
            return IsTargetInEventRoom(key);
        case ReachabilityFilter::Prerequisites:
            return ArePrerequisitesDone(key);
        case ReachabilityFilter::Flags:
            return IsEventFlagged(key);
        case ReachabilityFilter::Weather:
            return IsWeatherMet(key);
        case ReachabilityFilter::Relationship:
            return IsRelationshipMet(key);
        case ReachabilityFilter::EndingCandidate:
            return IsEndingCandidate(key);
        case ReachabilityFilter::StoryOrder:
            return IsWithinTodaysLimit(key);
    }
    throw std::invalid_argument(
        fmt::format("No reachability filter has the number {}", ToInt(filter)));
}

bool EventReachabilityFilters::IsPlayInRoom() const {
    const std::int32_t count = _snapshot ? _snapshot->SceneCount() : _loadedScenes->Count();
    return count > PermanentSceneCount;
}

bool EventReachabilityFilters::IsNotInEvent() const {
    const SceneName base = _snapshot ? _snapshot->BaseScene() : _sceneEntity->BaseScene();
    return base != SceneName::Event;
}

bool EventReachabilityFilters::IsInMonthWindow(EventKey key) const {
    // Month indexes, both bounds inclusive and without wrapping: a window from
    // Shiwasu to Mutsuki never opens.
    const std::int32_t today =
        (_snapshot ? _snapshot->Today() : _timeEntity->DateReactiveProperty().Value())
            .MonthValue();
    return today >= _eventConditionRepository->StartGameDate(key).MonthValue() &&
           today <= _eventConditionRepository->EndGameDate(key).MonthValue();
}

bool EventReachabilityFilters::IsInTimeWindow(EventKey key) const {
    // Minutes of the day, both bounds inclusive and without wrapping past
    // midnight.
    const std::int32_t now = GameTime::GetMinutes(
        _snapshot ? _snapshot->Now() : _timeEntity->TimeReactiveProperty().Value());
    return now >= GameTime::GetMinutes(_eventConditionRepository->StartGameTime(key)) &&
           now <= GameTime::GetMinutes(_eventConditionRepository->EndGameTime(key));
}

bool EventReachabilityFilters::IsNobodyHeldInScenario(EventKey key) const {
    // A character a scenario keeps in the `Scenario` scene cannot take part in
    // another event. Endings gather everyone anyway.
    if (EventKeyExtend::IsEnding(key)) {
        return true;
    }
    if (IsHeldInScenario(EventKeyExtend::GetCharacter(key))) {
        return false;
    }
    const std::vector<CharacterEnum>& others = _eventContentRepository->GetSubCharacters(key);
    return std::none_of(others.begin(), others.end(),
                        [this](CharacterEnum character) { return IsHeldInScenario(character); });
}

bool EventReachabilityFilters::IsHeldInScenario(CharacterEnum character) const {
    if (_snapshot) {
        return _snapshot->IsHeldInScenario(character);
    }
    const auto found = _characterPositions.find(character);
    if (found == _characterPositions.end()) {
        return false;  // the player, or nobody the rules place
    }
    const CharacterPositionEntity& entity = *found->second;
    return entity.OverrideStatus() != OverrideSceneExpired::Disabled &&
           entity.OverrideSceneName() == SceneName::Scenario;
}

bool EventReachabilityFilters::IsTargetInEventRoom(EventKey key) const {
    // The character to talk to must be where the event happens; a target
    // without a room condition is therefore met only while placed nowhere.
    const CharacterEnum target = _eventConditionRepository->TargetCharacter(key);
    if (target == CharacterEnum::Player) {
        return true;
    }
    return GetSceneOfCharacter(target) ==
           _eventConditionRepository->GameFieldCondition(key).SceneName();
}

bool EventReachabilityFilters::ArePrerequisitesDone(EventKey key) const {
    const std::vector<EventKey>& required = _eventConditionRepository->ExperiencedEvent(key);
    return std::all_of(required.begin(), required.end(),
                       [this](EventKey done) { return IsExecuted(done); });
}

bool EventReachabilityFilters::IsWeatherMet(EventKey key) const {
    const std::optional<vt::Weather> required = _eventConditionRepository->Weather(key);
    return !required ||
           (_snapshot ? _snapshot->TodayWeather() : _weatherEntity->TodayWeather()) == *required;
}

bool EventReachabilityFilters::IsRelationshipMet(EventKey key) const {
    // In member order; entries that are no member are left out.
    for (const auto& [character, rank] : _eventConditionRepository->TargetInterest(key)) {
        if (character == CharacterEnum::Player || !IsCharacterMember(character)) {
            continue;
        }
        // A character the row does not name has no requirement, and every
        // interest reaches the lowest rank.
        if (rank == RelationshipRank::Transparent) {
            continue;
        }
        const bool reached = _snapshot ? _snapshot->IsOverRank(character, rank)
                                       : _relationshipEntity->IsOverRank(character, rank);
        if (!reached) {
            return false;
        }
    }
    return true;
}

bool EventReachabilityFilters::IsEndingCandidate(EventKey key) const {
    // An ending plays only for a character the player qualifies for; the first
    // dream of the year ends every playthrough.
    if (key == EventKey::G_HATSUYUME || !EventKeyExtend::IsEnding(key)) {
        return true;
    }
    return _eventEntity->EndingCharacter().contains(EventKeyExtend::GetCharacter(key));
}

bool EventReachabilityFilters::IsWithinTodaysLimit(EventKey key) const {
    // These may interrupt any story: Vishamon's secret and the first dream.
    if (key == EventKey::V_KAKUSHIGOTO || key == EventKey::V_KAKUSHIGOTO_P01 ||
        key == EventKey::G_HATSUYUME) {
        return true;
    }
    // An event the story expects next goes first, and blocks every other one.
    const EventKey next = _snapshot ? _snapshot->NextEvent() : _storyEntity->NextEvent();
    if (next == key) {
        return true;
    }
    if (next != EventKey::EMPTY) {
        return false;
    }
    if (_snapshot) {
        return static_cast<std::size_t>(
                   _snapshot->CountedToday(EventKeyExtend::GetCharacter(key))) <
               EventsPerCharacterPerDay;
    }
    const EventEntity::EventMapType& eventMap = _eventEntity->EventMap();
    const auto today = eventMap.find(_timeEntity->DateReactiveProperty().Value());
    if (today == eventMap.end()) {
        return true;
    }
    const CharacterEnum character = EventKeyExtend::GetCharacter(key);
    const auto counted =
        std::count_if(today->second.begin(), today->second.end(), [character](EventKey done) {
            return !EventKeyExtend::IsPartEvent(done) && !EventKeyExtend::IsFirstSection(done) &&
                   EventKeyExtend::GetCharacter(done) == character;
        });
    return static_cast<std::size_t>(counted) < EventsPerCharacterPerDay;
}

bool EventReachabilityFilters::IsInEventRoom(EventKey key) const {
    const SceneName room = _eventConditionRepository->GameFieldCondition(key).SceneName();
    return room == SceneName::Common ||
           room == (_snapshot ? _snapshot->FieldScene() : _sceneEntity->FieldScene());
}

bool EventReachabilityFilters::IsExecuted(EventKey key) const {
    if (_snapshot) {
        return _snapshot->IsExecuted(key);
    }
    for (const auto& [date, done] : _eventEntity->EventMap()) {
        if (std::find(done.begin(), done.end(), key) != done.end()) {
            return true;
        }
    }
    return false;
}

bool EventReachabilityFilters::IsEventFlagged(EventKey key) const {
    const std::vector<std::string>& flags = _eventConditionRepository->EventFlags(key);
    return std::all_of(flags.begin(), flags.end(),
                       [this, key](const std::string& flag) { return IsFlagPassing(key, flag); });
}

bool EventReachabilityFilters::IsFlagPassing(EventKey key, const std::string& flag) const {
    if (flag == StayFlag) {
        // Throws for an event of no character (`EMPTY`, the `G_` events): the
        // flag belongs only on the seven characters' events.
        const SceneName where = GetSceneOfCharacter(EventKeyExtend::GetCharacter(key));
        if (where != _eventConditionRepository->GameFieldCondition(key).SceneName()) {
            return false;
        }
    }
    // A parameter that does not exist, or whose lookup failed (the bridge logs
    // it), guards nothing.
    std::optional<bool> parameter;
    if (_advDataController->TryGetAdvParam(flag, parameter) && parameter.has_value() &&
        !*parameter) {
        return false;
    }
    if (const std::optional<EventKey> negated = NegatedEventKey(flag)) {
        if (IsExecuted(*negated)) {
            return false;
        }
    }
    if (HasComparison(flag) && !_advDataController->EvaluateExpression(flag)) {
        return false;
    }
    return true;
}

SceneName EventReachabilityFilters::GetSceneOfCharacter(CharacterEnum character) const {
    if (_snapshot) {
        return _snapshot->SceneOf(character);
    }
    const auto found = _characterPositions.find(character);
    if (found == _characterPositions.end()) {
        throw std::out_of_range(fmt::format(
            "No position entity for {}: nobody places them in a room", EnumName(character)));
    }
    const CharacterPositionEntity& entity = *found->second;
    if (entity.OverrideStatus() != OverrideSceneExpired::Disabled) {
        return entity.OverrideSceneName();
    }
    // The schedule's rows of month 0, as the daily placement reads them, so the
    // judge sees a character where the room shows it.
    return _positionRepository->FindCharactersScene(character, _weatherEntity->TodayWeather(),
                                                    _timeEntity->TimeReactiveProperty().Value(), 0);
}

std::vector<CharacterEnum> EventReachabilityFilters::GetEventCharacters(EventKey eventKey) const {
    std::vector<CharacterEnum> characters{EventKeyExtend::GetCharacter(eventKey)};
    const std::vector<CharacterEnum>& others = _eventContentRepository->GetSubCharacters(eventKey);
    characters.insert(characters.end(), others.begin(), others.end());
    return characters;
}

}  // namespace vt

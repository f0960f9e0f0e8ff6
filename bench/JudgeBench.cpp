// Cost of judging every event of the game on one clock tick (a game minute),
// with the event judge set up as in play: every key of the game has a condition
// row, and every key not done has its trigger on the clock.
// Target: under 20 us per tick.
//
// BM_JudgeTickEveryFilter is the worst case: every event passes the first twelve
// filters (two scenario-parameter lookups each included) and is stopped only by
// the last, the story order, so all thirteen run for every key and nothing
// ignites. BM_JudgeTickMidGame is a year's spread: each event's window is one
// month, so most stop at the month filter. BM_RefreshReachable walks the whole
// judging order once, as the character list asks for it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/EventKeyExtend.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameField.hpp"
#include "domain/GameTime.hpp"
#include "domain/ISceneManager.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/PropKey.hpp"
#include "domain/Weather.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/ChatEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/StoryEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/event/JudgeEventsConditionUseCase.hpp"
#include "usecases/ports/controllers/IAdvDataController.hpp"
#include "usecases/ports/repositories/IEventConditionRepository.hpp"
#include "usecases/ports/repositories/IEventContentRepository.hpp"
#include "usecases/ports/repositories/IPositionRepository.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"

namespace {

using namespace vt;

// What one event demands. The defaults ask for little: a window from the first month to the last,
// no earlier events and no flags. The World constructor changes only what a spread needs.
struct ConditionRow {
    GameDate start = GameDate::Mutsuki;
    GameDate end = GameDate::Shiwasu;
    CharacterEnum target = CharacterEnum::Player;
    std::vector<EventKey> experienced;
    std::vector<std::string> flags;
    // Every character, with no requirement.
    CharacterRanks interest = NoRequiredRanks();
};

// A condition table answering from an index by key number, as the real one
// does.
class ConditionTable final : public IEventConditionRepository {
public:
    // Grows the table up to the key's number and leaves gaps empty: key number 5 added to an empty
    // table makes six slots, of which 0 to 4 hold nothing. Adding a key again replaces its row.
    void Add(EventKey key, ConditionRow row) {
        const auto number = static_cast<std::size_t>(ToInt(key));
        if (number >= _rows.size()) {
            _rows.resize(number + 1);
        }
        _rows[number] = std::move(row);
    }
    // Gives a row for changing in place. The key must have been added before, since only the range
    // is checked here. The reference lasts until an Add that grows the table.
    ConditionRow& Row(EventKey key) { return *_rows.at(static_cast<std::size_t>(ToInt(key))); }

    bool IsReady() const override { return true; }
    void SetData(const MasterData&) override {}
    bool ExistGameFieldCondition(EventKey) const override { return false; }
    // Returns a reference into the table, so rows must not be added while a caller still holds
    // one.
    const std::vector<EventKey>& ExperiencedEvent(EventKey key) const override {
        return Row(key).experienced;
    }
    GameField GameFieldCondition(EventKey) const override { return GameField(SceneName::Common); }
    GameDate StartGameDate(EventKey key) const override { return Row(key).start; }
    GameDate EndGameDate(EventKey key) const override { return Row(key).end; }
    // The hours are the same for every key, which leaves the month window as the only difference
    // between the two spreads.
    GameTime StartGameTime(EventKey) const override { return GameTime(0, 0); }
    GameTime EndGameTime(EventKey) const override { return GameTime::MidNight; }
    // The type is written with its namespace because inside this class the plain name means this
    // method. No event asks for a certain weather.
    std::optional<vt::Weather> Weather(EventKey) const override { return std::nullopt; }
    CharacterEnum TargetCharacter(EventKey key) const override { return Row(key).target; }
    PropKey TargetProp(EventKey) const override { return PropKey::Empty; }
    const CharacterRanks& TargetInterest(EventKey key) const override {
        return Row(key).interest;
    }
    const std::vector<std::string>& EventFlags(EventKey key) const override {
        return Row(key).flags;
    }

private:
    // The const methods above pick this overload. Unlike the one for changing rows, it also throws
    // when the slot exists but was not filled.
    const ConditionRow& Row(EventKey key) const {
        const std::optional<ConditionRow>& row = _rows.at(static_cast<std::size_t>(ToInt(key)));
        if (!row) {
            throw std::out_of_range("no condition row");
        }
        return *row;
    }

    // Optional slots tell a key without a row from a key whose row has only defaults.
    std::vector<std::optional<ConditionRow>> _rows;
};

// Gives every event the same content: no following event, no darkening and one sub character.
// Event content therefore adds no difference between keys.
class ContentTable final : public IEventContentRepository {
public:
    bool IsReady() const override { return true; }
    void SetData(const MasterData&) override {}
    std::string Title(EventKey) const override { return {}; }
    GameField FirstGameField(EventKey) const override { return {}; }
    Coordinate FirstCoordinate(EventKey) const override { return {}; }
    Direction FirstDirection(EventKey) const override { return Direction::Empty; }
    GameField LastGameField(EventKey) const override { return {}; }
    Coordinate LastCoordinate(EventKey) const override { return {}; }
    Direction LastDirection(EventKey) const override { return Direction::Empty; }
    bool IsDarkening(EventKey) const override { return false; }
    EventKey NextEvent(EventKey) const override { return EventKey::EMPTY; }
    const std::vector<CharacterEnum>& GetSubCharacters(EventKey) const override {
        return _subCharacters;
    }

private:
    // Kept as a member because GetSubCharacters returns a reference, which a local list would not
    // outlive.
    std::vector<CharacterEnum> _subCharacters{CharacterEnum::Ebisu};
};

// Places every character on the Deck at any hour and in any weather. The player is put in the same
// room, so being in different rooms does not tell events apart.
class Schedule final : public IPositionRepository {
public:
    bool IsReady() const override { return true; }
    void SetData(const MasterData&) override {}
    SceneName FindCharactersScene(CharacterEnum, vt::Weather, GameTime,
                                  std::int32_t) const override {
        return SceneName::Deck;
    }
};

// Stands for the scenario's parameters. Only the named flags are really looked up, in a hash
// table; the other questions get fixed answers.
class Parameters final : public IAdvDataController {
public:
    std::unordered_map<std::string, bool> flags;

    void SendData(std::int32_t, const std::map<CharacterEnum, std::int32_t>&, std::int32_t,
                  vt::Weather::Type) override {}
    void SendPlayersName(const PlayersName&) override {}
    bool GetFlagCond(const std::string&) override { return false; }
    // An unknown name clears the value and returns false, so a caller can tell a missing flag from
    // one that is set to false. World stores each key's own flag as true.
    bool TryGetAdvParam(const std::string& name, std::optional<bool>& value) override {
        const auto found = flags.find(name);
        if (found == flags.end()) {
            value.reset();
            return false;
        }
        value = found->second;
        return true;
    }
    bool TryGetAdvParam(const std::string&, std::optional<std::int32_t>& value) override {
        value.reset();
        return false;
    }
    // Every expression holds, so one such as the affection test in the rows cannot stop an event.
    bool EvaluateExpression(const std::string&) override { return true; }
    void SetEndingCharacterName(const std::string&, std::int32_t) override {}
    void ResetEndingCharacterNumber() override {}
};

// One object fills two roles: the scene entity is built on it, and the judge receives it as well.
class Scenes final : public ISceneManager, public ILoadedScenes {
public:
    int SceneCount() const override { return 0; }
    std::shared_ptr<IScene> GetSceneAt(int) const override { return nullptr; }
    std::shared_ptr<ISceneOperation> UnloadSceneAsync(const std::shared_ptr<IScene>&) override {
        return nullptr;
    }
    std::int32_t Count() const override { return 4; }
};

// EveryFilter leaves the year-long window of every row as it is, while MidGame narrows each row to
// a single month.
enum class Spread { EveryFilter, MidGame };

// Wires the judge to real entities and the fixed tables above. Members are built in the order of
// declaration, so the scheduler must stay ahead of the clock, which takes it when it is made. The
// ignition callbacks hold a pointer to this object, so it has to stay where it was built.
class World {
public:
    explicit World(Spread spread)
        : _time(
              std::make_shared<TimeEntity>(_scheduler, GameDate::Satsuki, GameTime::InitialTime)) {
        for (const auto& member : EnumMembers<CharacterEnum>()) {
            // The player is left out because it has a position entity of its own.
            if (member.value != CharacterEnum::Player) {
                _characters.push_back(
                    CharacterPositionEntity::Create(member.value, _scheduler));
                _event->AddEndingCharacter(member.value);
            }
        }
        std::int32_t index = 0;
        for (const auto& member : EnumMembers<EventKey>()) {
            ConditionRow row;
            // Each key gets a flag name of its own, so the judge looks up many different names and
            // not one over and over. The second entry is the same for all.
            row.flags = {"flag_" + std::to_string(index), "affection >= 1"};
            // This has to come before the row is moved into the table, because it reads the flag
            // name from the row.
            _parameters->flags.emplace(row.flags.front(), true);
            if (spread == Spread::MidGame) {
                // Deals the keys out over the months in turn. With twelve months, key 0 gets month
                // 0, key 11 month 11 and key 13 month 1, so about one key in twelve is open in a
                // given month.
                row.start = row.end = GameDate(index % GameDate::MonthCount);
            }
            _conditions->Add(member.value, std::move(row));
            ++index;
        }
        // The story waits for an event started by talking, so no clock event
        // passes the last filter; the three that may always interrupt are done.
        _conditions->Row(EventKey::B_SOSURU).target = CharacterEnum::Benten;
        // The row changed just above must already exist, which is why the story is set after the
        // loop that adds them all.
        _story->SetNext(EventKey::B_SOSURU);
        _event->AddToMap(GameDate::Mutsuki, EventKey::V_KAKUSHIGOTO);
        _event->AddToMap(GameDate::Mutsuki, EventKey::V_KAKUSHIGOTO_P01);
        _event->AddToMap(GameDate::Mutsuki, EventKey::G_HATSUYUME);
        _event->AddToMap(GameDate::Mutsuki, EventKey::G_OPENING);

        // Built and initialized last, when the rows, flags, story and finished events are in
        // place, so the judge starts from the complete state.
        _judge = std::make_shared<JudgeEventsConditionUseCase>(
            _characters, _chat, _event, _player, _relationship, _scene, _story, _time, _weather,
            _parameters, _conditions, _contents, _schedule, _scenes, _scheduler);
        _judge->Initialize();
        // Counts the ignitions of all keys together. The subscriptions are kept in the runner,
        // which ends them when it is destroyed.
        for (const auto& [key, ignition] : _story->IgniteObservables()) {
            ignition.Subscribe([this] { ++ignitions; }).AddTo(_runner);
        }
    }
    // The judge is disposed of while the entities it works on still exist.
    ~World() { _judge->Dispose(); }

    // Moves the clock by one minute. The judge is not called from here; its work is set off by the
    // change of time, so the measured cost includes the clock's own update and notification.
    void Tick() { _time->TimeIncrement(1); }
    // Goes through the event entity, which also holds the result that Reachable counts.
    void Refresh() { _event->RefreshReachable(); }
    std::size_t Reachable() const { return _event->ReachableEvents().size(); }
    std::int64_t ignitions = 0;

private:
    tasks::ManualFrameScheduler _scheduler;
    std::shared_ptr<Scenes> _scenes = std::make_shared<Scenes>();
    std::shared_ptr<TimeEntity> _time;
    std::vector<std::shared_ptr<CharacterPositionEntity>> _characters;
    std::shared_ptr<ChatEntity> _chat = std::make_shared<ChatEntity>();
    std::shared_ptr<EventEntity> _event = std::make_shared<EventEntity>();
    // The player stands on the Deck, the room that Schedule gives for every character.
    std::shared_ptr<PlayerPositionEntity> _player = std::make_shared<PlayerPositionEntity>(
        Coordinate(0, 0), GameField(SceneName::Deck), Direction::Front, InitialPositionData{});
    std::shared_ptr<RelationshipEntity> _relationship = std::make_shared<RelationshipEntity>();
    std::shared_ptr<SceneEntity> _scene = std::make_shared<SceneEntity>(_scenes);
    std::shared_ptr<StoryEntity> _story = std::make_shared<StoryEntity>();
    std::shared_ptr<WeatherEntity> _weather = std::make_shared<WeatherEntity>();
    std::shared_ptr<Parameters> _parameters = std::make_shared<Parameters>();
    std::shared_ptr<ConditionTable> _conditions = std::make_shared<ConditionTable>();
    std::shared_ptr<ContentTable> _contents = std::make_shared<ContentTable>();
    std::shared_ptr<Schedule> _schedule = std::make_shared<Schedule>();
    std::shared_ptr<JudgeEventsConditionUseCase> _judge;
    // Declared last and so destroyed first: the ignition callbacks are dropped before the story
    // they listen to and the counter they write.
    rx::CompositeDisposable _runner;
};

// The world is built outside the timed loop and not reset within it, so every iteration judges a
// later minute than the one before.
void JudgeTick(benchmark::State& state, Spread spread) {
    World world(spread);
    for (auto _ : state) {
        world.Tick();
    }
    // The total for the whole run. In the EveryFilter spread it should be 0; any other value means
    // that an event got past the story order, and the run is then not the worst case.
    state.counters["ignitions"] = static_cast<double>(world.ignitions);
}

void BM_JudgeTickEveryFilter(benchmark::State& state) {
    JudgeTick(state, Spread::EveryFilter);
}
BENCHMARK(BM_JudgeTickEveryFilter)->Unit(benchmark::kMicrosecond);

void BM_JudgeTickMidGame(benchmark::State& state) {
    JudgeTick(state, Spread::MidGame);
}
BENCHMARK(BM_JudgeTickMidGame)->Unit(benchmark::kMicrosecond);

void BM_RefreshReachable(benchmark::State& state) {
    // Uses the year-long windows, so that no key drops out of the walk because of its month.
    World world(Spread::EveryFilter);
    for (auto _ : state) {
        world.Refresh();
    }
    // The size of the list left by the last refresh, which shows how much the walk found.
    state.counters["reachable"] = static_cast<double>(world.Reachable());
}
BENCHMARK(BM_RefreshReachable)->Unit(benchmark::kMicrosecond);

}  // namespace

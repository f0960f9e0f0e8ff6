// What a save costs beyond the record's own JSON: the whole device copy of a
// slot (the record file, then the event-snapshot file, each written crash-safe
// through the save repository and the device store, as every save and the
// auto-save every 10 seconds write them), and the JSON of the event snapshot
// (written with every slot) and of the system record (written after every
// event and at every name or volume change).
//
// BM_LocalSlotSave writes a mid-game slot saved inside an event; most of it is
// the two flushes to the medium, so it says more about the disk than about us.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/datastores/LocalUserDataStore.hpp"
#include "data/json/JsonForms.hpp"
#include "data/repositories/SaveRepository.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/EventSaveData.hpp"
#include "domain/SaveData.hpp"
#include "domain/SystemData.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "tasks/FrameScheduler.hpp"

namespace {

using namespace vt;

// A slot in the middle of the year: eight events a month, a weather a month,
// every character with an interest and a room.
SaveData MidGameSave() {
    const auto keys = EnumMembers<EventKey>();
    std::vector<std::vector<EventKey>> days(12);
    std::size_t next = 1;  // after EMPTY
    for (auto& day : days) {
        for (std::size_t i = 0; i < 8; ++i) {
            day.push_back(keys[next].value);
            next = next + 1 < keys.size() ? next + 1 : 1;
        }
    }
    std::map<std::int32_t, Weather::Type> weather;
    for (std::int32_t month = 0; month < 12; ++month) {
        weather[month] = static_cast<Weather::Type>(month % 3);
    }
    std::map<CharacterEnum, std::int32_t> interests;
    std::map<CharacterEnum, OverrideSceneInfo> overrides;
    for (std::int32_t c = 1; c <= 7; ++c) {
        const auto character = static_cast<CharacterEnum>(c);
        interests[character] = 10 * c + 3;
        overrides[character] = OverrideSceneInfo(SceneName::Deck, OverrideSceneExpired::EndOfEvent);
    }
    return SaveData("睦月太郎", SceneName::Cafeteria, {-3.25f, 1.5f}, Direction::Type::Left, 6, 14,
                    37, 73, 100, std::move(days), {CharacterEnum::Ebisu, CharacterEnum::Hotei},
                    std::move(weather), std::move(interests), std::move(overrides), Dish::Lunch,
                    GameDate(6), SceneName::Event, "2024-03-05 14:07:09");
}

// The stage of an event in full swing: everyone placed somewhere with a facing
// and an animation, two screen effects on, the camera moved.
EventSaveData InEventSnapshot() {
    std::map<CharacterEnum, SceneName> scenes;
    std::map<CharacterEnum, engine::Vector2> positions;
    std::map<CharacterEnum, Direction::Type> directions;
    std::map<CharacterEnum, AnimationType> animations;
    for (std::int32_t c = 1; c <= 7; ++c) {
        const auto character = static_cast<CharacterEnum>(c);
        scenes[character] = c % 2 == 0 ? SceneName::Deck : SceneName::Scenario;
        positions[character] = {1.25f * static_cast<float>(c), -0.5f * static_cast<float>(c)};
        directions[character] = c % 2 == 0 ? Direction::Type::Right : Direction::Type::Front;
        animations[character] = c % 3 == 0 ? AnimationType::Fishing : AnimationType::Waiting;
    }
    return EventSaveData(EventKey::B_SOSURU, scenes, positions, directions, animations,
                         {ImageEffect::Bloom, ImageEffect::Color}, {0.75f, 0.3f},
                         {"", "#FFC0A0"}, false, {2.5f, -1.0f}, 1);
}

// A system record after several playthroughs: most events seen, four endings.
SystemData SeasonedSystemRecord() {
    std::vector<EventKey> seen;
    for (const auto& member : EnumMembers<EventKey>()) {
        if (member.value != EventKey::EMPTY) {
            seen.push_back(member.value);
        }
    }
    seen.resize(seen.size() * 3 / 4);
    return SystemData("睦月太郎", 0.8f, 0.6f, std::move(seen),
                      {EventKey::D_KOWARERUKOTONONAI, EventKey::G_HATSUYUME,
                       EventKey::V_KAKUSHIGOTO, EventKey::G_OPENING});
}

void BM_LocalSlotSave(benchmark::State& state) {
    storage::TemporaryDataDirectory directory;
    tasks::ManualFrameScheduler scheduler;
    auto local = std::make_shared<LocalUserDataStore>(directory, scheduler);
    local->Initialize();
    SaveRepository repository(nullptr, local);
    const SaveData record = MidGameSave();
    const EventSaveData snapshot = InEventSnapshot();
    for (auto _ : state) {
        auto save = repository.LocalSaveDataAsync(3, record, snapshot);
        if (!save.IsCompleted()) {
            state.SkipWithError("the device copy did not complete at once");
            break;
        }
        save.Result();
    }
}
BENCHMARK(BM_LocalSlotSave)->Unit(benchmark::kMicrosecond);

template <typename Record>
void Encode(benchmark::State& state, const Record& record) {
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = json::EncodeBytes(record);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(size);
}

template <typename Record>
void Decode(benchmark::State& state, const Record& record) {
    const std::vector<std::uint8_t> bytes = json::EncodeBytes(record);
    for (auto _ : state) {
        auto decoded = json::DecodeBytes<Record>(bytes);
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_EncodeEventSaveData(benchmark::State& state) {
    Encode(state, InEventSnapshot());
}
BENCHMARK(BM_EncodeEventSaveData)->Unit(benchmark::kMicrosecond);

void BM_DecodeEventSaveData(benchmark::State& state) {
    Decode(state, InEventSnapshot());
}
BENCHMARK(BM_DecodeEventSaveData)->Unit(benchmark::kMicrosecond);

void BM_EncodeSystemData(benchmark::State& state) {
    Encode(state, SeasonedSystemRecord());
}
BENCHMARK(BM_EncodeSystemData)->Unit(benchmark::kMicrosecond);

void BM_DecodeSystemData(benchmark::State& state) {
    Decode(state, SeasonedSystemRecord());
}
BENCHMARK(BM_DecodeSystemData)->Unit(benchmark::kMicrosecond);

}  // namespace

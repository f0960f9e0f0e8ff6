// Encoding and decoding a mid-game save slot, the JSON work of every save and load
// (and of the auto-save every 10 seconds). Targets: encode under 30 us, the whole
// decode of the 3.5 KB slot (13 events a month) under 8 us. Each runs ten times;
// the report gives the minimum and the median of the runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/json/JsonDocument.hpp"
#include "data/json/JsonForms.hpp"
#include "data/json/JsonPretty.hpp"

namespace {

double Minimum(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

// Ten runs, reported as their minimum and median.
void Repeated(benchmark::internal::Benchmark* benchmark) {
    benchmark->Repetitions(10)
        ->ComputeStatistics("min", Minimum)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

// A slot in the middle of a playthrough: every month holds `eventsPerMonth`
// events, every day has its weather, every character an interest and a forced
// room.
vt::SaveData MidGameSave(std::size_t eventsPerMonth) {
    const auto keys = vt::EnumMembers<vt::EventKey>();
    std::vector<std::vector<vt::EventKey>> days(12);
    std::size_t next = 1;  // after EMPTY
    for (auto& day : days) {
        for (std::size_t i = 0; i < eventsPerMonth; ++i) {
            day.push_back(keys[next].value);
            next = next + 1 < keys.size() ? next + 1 : 1;
        }
    }
    std::map<std::int32_t, vt::Weather::Type> weather;
    for (std::int32_t month = 0; month < 12; ++month) {
        weather[month] = static_cast<vt::Weather::Type>(month % 3);
    }
    std::map<vt::CharacterEnum, std::int32_t> interests;
    std::map<vt::CharacterEnum, vt::OverrideSceneInfo> overrides;
    for (std::int32_t c = 1; c <= 7; ++c) {
        const auto character = static_cast<vt::CharacterEnum>(c);
        interests[character] = 10 * c + 3;
        overrides[character] =
            vt::OverrideSceneInfo(vt::SceneName::Deck, vt::OverrideSceneExpired::EndOfEvent);
    }
    return vt::SaveData("睦月太郎", vt::SceneName::Cafeteria, {-3.25f, 1.5f},
                        vt::Direction::Type::Left, 6, 14, 37, 73, 100, std::move(days),
                        {vt::CharacterEnum::Ebisu, vt::CharacterEnum::Hotei}, std::move(weather),
                        std::move(interests), std::move(overrides), vt::Dish::Lunch,
                        vt::GameDate(6), vt::SceneName::Daily, "2024-03-05 14:07:09");
}

void EncodeSaveData(benchmark::State& state) {
    const vt::SaveData save = MidGameSave(static_cast<std::size_t>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = vt::json::EncodeBytes(save);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(EncodeSaveData)->Arg(8)->Arg(13)->Apply(Repeated);

void DecodeSaveData(benchmark::State& state) {
    const auto bytes = vt::json::EncodeBytes(MidGameSave(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        auto save = vt::json::DecodeBytes<vt::SaveData>(bytes);
        benchmark::DoNotOptimize(save);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(DecodeSaveData)->Arg(8)->Arg(13)->Apply(Repeated);

// The parse alone, which the whole decode above includes.
void ParseSaveData(benchmark::State& state) {
    const std::string text = vt::json::EncodeText(MidGameSave(13));
    for (auto _ : state) {
        const vt::json::JsonDocument document(text);
        benchmark::DoNotOptimize(document.Root());
    }
}
BENCHMARK(ParseSaveData)->Apply(Repeated);

// The indented form, made only when a file needs repair.
void PrettySaveData(benchmark::State& state) {
    const std::string text = vt::json::EncodeText(MidGameSave(8));
    for (auto _ : state) {
        auto pretty = vt::json::PrettyText(text);
        benchmark::DoNotOptimize(pretty);
    }
}
BENCHMARK(PrettySaveData)->Apply(Repeated);

}  // namespace

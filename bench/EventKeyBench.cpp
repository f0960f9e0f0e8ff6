// How fast the event judge can order its keys and ask the name facts: sorting
// all keys with the judging comparer, and the part test over every key (with
// the pattern match it replaces, for comparison).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "domain/EventKeyExtend.hpp"

namespace {

using vt::CharacterEnum;
using vt::EventKey;
using vt::EventKeyExtend;

std::vector<EventKey> AllKeys() {
    std::vector<EventKey> keys;
    for (const auto& member : vt::EnumMembers<EventKey>()) {
        keys.push_back(member.value);
    }
    return keys;
}

const std::vector<CharacterEnum> FullRanking = {
    CharacterEnum::Hotei,      CharacterEnum::Ebisu,  CharacterEnum::Jurojin,
    CharacterEnum::Daikoku,    CharacterEnum::Benten, CharacterEnum::Vishamon,
    CharacterEnum::Fukurokuju,
};

void BM_SortAllKeys(benchmark::State& state) {
    const EventKeyExtend::EventKeyComparer comparer(FullRanking);
    std::vector<EventKey> shuffled = AllKeys();
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    std::vector<EventKey> keys;
    for (auto _ : state) {
        keys = shuffled;
        std::sort(keys.begin(), keys.end(), comparer);
        benchmark::DoNotOptimize(keys.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(shuffled.size()));
}
BENCHMARK(BM_SortAllKeys);

void BM_IsPartEventAllKeys(benchmark::State& state) {
    const std::vector<EventKey> keys = AllKeys();
    for (auto _ : state) {
        int parts = 0;
        for (const EventKey key : keys) {
            parts += EventKeyExtend::IsPartEvent(key) ? 1 : 0;
        }
        benchmark::DoNotOptimize(parts);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_IsPartEventAllKeys);

// The same question answered by matching the pattern on the name at every call.
void BM_IsPartEventAllKeysByPattern(benchmark::State& state) {
    const std::vector<EventKey> keys = AllKeys();
    const std::regex part(".*_P\\d\\d$");
    for (auto _ : state) {
        int parts = 0;
        for (const EventKey key : keys) {
            parts += std::regex_match(vt::EnumName(key), part) ? 1 : 0;
        }
        benchmark::DoNotOptimize(parts);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_IsPartEventAllKeysByPattern);

}  // namespace

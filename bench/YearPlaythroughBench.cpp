// Cost of a whole in-game year played headless through the rules: a new game
// at the title, twelve days of play a game minute at a time with the clock
// events of a small set of tables, every night's sleep (the bed, a collapse,
// falling asleep after midnight, a nap), the ending selection and the ending
// up to the ending screen. The world is built outside the measured time.
// Target: under 2 s for the whole year.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "log/Log.hpp"
#include "support/playthrough/PlayWorld.hpp"
#include "support/playthrough/YearOfPlay.hpp"

namespace {

using vt::testing::PlayWorld;
using vt::testing::YearOfPlay;

void BM_HeadlessYear(benchmark::State& state) {
    vt::log::SetConsoleEnabled(false);
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<PlayWorld>(PlayWorld::AtTitle{});
        YearOfPlay::InstallTables(*world);
        state.ResumeTiming();

        const YearOfPlay::Log log = YearOfPlay::Play(*world);
        if (!log.handedOver) {
            state.SkipWithError("the year did not reach the ending screen");
            break;
        }
        frames = log.frames;

        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_HeadlessYear)->Unit(benchmark::kMillisecond);

}  // namespace

// Cost of one frame of the event stage's two look flags: while an event stage
// is drawn, the animation rules read the scenario's "daikoku_shiva" and
// "fukurokuju_off" flags once per frame and switch a look only when one
// changes. Target: one parameter lookup per flag per frame and no allocation
// of the rules' own.
//
// BM_FrameWithoutStage is the frame loop alone; BM_FrameWithStage adds the
// stage's animation rules, with both flags unchanged (the usual frame). The
// "allocs" counter is the heap allocations per frame, the "reads" counter the
// flag reads per frame.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "domain/entities/SaveDataEntity.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"
#include "usecases/event/EventAnimationUseCase.hpp"
#include "usecases/ports/commands/CommandChangeAnimation.hpp"
#include "usecases/ports/controllers/IAdvDataController.hpp"
#include "usecases/ports/presenters/ICharacterAnimationPresenter.hpp"

namespace {

std::atomic<std::int64_t> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
// GCC pairs the replaced `new` with `std::free` once both are inlined and
// warns, though they are a matching pair here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

using namespace vt;

// The scenario's parameter table, as far as the flags go: a lookup by name.
class ParameterTable final : public IAdvDataController {
public:
    std::map<std::string, bool> flags{{"daikoku_shiva", false}, {"fukurokuju_off", true}};
    std::int64_t reads = 0;

    void SendData(std::int32_t, const std::map<CharacterEnum, std::int32_t>&, std::int32_t,
                  Weather::Type) override {}
    void SendPlayersName(const PlayersName&) override {}
    bool GetFlagCond(const std::string& paramName) override {
        ++reads;
        const auto found = flags.find(paramName);
        return found != flags.end() && found->second;
    }
    bool TryGetAdvParam(const std::string&, std::optional<bool>& value) override {
        value.reset();
        return false;
    }
    bool TryGetAdvParam(const std::string&, std::optional<std::int32_t>& value) override {
        value.reset();
        return false;
    }
    bool EvaluateExpression(const std::string&) override { return false; }
    void SetEndingCharacterName(const std::string&, std::int32_t) override {}
    void ResetEndingCharacterNumber() override {}
};

tasks::Task<> Done() {
    co_return;
}

// Figures that finish every animation at once.
class Figures final : public ICharacterAnimationPresenter {
public:
    tasks::Task<> TrigAnimationAsync(CharacterEnum, AnimationType, float) override {
        return Done();
    }
    tasks::Task<> ChangeAnimationAsync(CharacterEnum, AnimationType, float, bool) override {
        return Done();
    }
};

void BM_FrameWithoutStage(benchmark::State& state) {
    tasks::ManualFrameScheduler scheduler;
    const std::int64_t before = allocations.load();
    for (auto _ : state) {
        scheduler.StepFrame();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWithoutStage);

void BM_FrameWithStage(benchmark::State& state) {
    tasks::ManualFrameScheduler scheduler;
    const auto table = std::make_shared<ParameterTable>();
    const auto rules = std::make_shared<EventAnimationUseCase>(
        std::make_shared<SaveDataEntity>(), table, std::make_shared<CommandChangeAnimation>(),
        std::make_shared<Figures>(), scheduler);
    rules->Initialize();
    scheduler.StepFrame();
    const std::int64_t before = allocations.load();
    const std::int64_t readsBefore = table->reads;
    for (auto _ : state) {
        scheduler.StepFrame();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["reads"] = benchmark::Counter(static_cast<double>(table->reads - readsBefore),
                                                 benchmark::Counter::kAvgIterations);
    rules->Dispose();
}
BENCHMARK(BM_FrameWithStage);

}  // namespace

BENCHMARK_MAIN();

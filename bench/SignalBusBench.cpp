// The pause and resume signals are fired on every menu, chat, door and event: a
// fire routed to the ten pausables of the project plus a handful of subscribed
// rules should cost well under a frame's budget.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "di/Context.hpp"
#include "di/SignalBus.hpp"
#include "rx/Subscription.hpp"

namespace {

struct PauseLikeSignal {};

class IPausableLike {
public:
    virtual ~IPausableLike() = default;
    virtual void Pause(const PauseLikeSignal& signal) = 0;
};

class Counter : public IPausableLike {
public:
    void Pause(const PauseLikeSignal&) override { ++count; }
    long count = 0;
};

enum class Slot : int {};

void FireToSubscribers(benchmark::State& state) {
    vt::di::SignalBus bus;
    bus.DeclareSignal<PauseLikeSignal>();
    long heard = 0;
    std::vector<vt::rx::Subscription> subscriptions;
    for (int i = 0; i < state.range(0); ++i) {
        subscriptions.push_back(bus.Subscribe<PauseLikeSignal>([&](const auto&) { ++heard; }));
    }
    for (auto _ : state) {
        bus.Fire<PauseLikeSignal>();
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(FireToSubscribers)->Arg(1)->Arg(8)->Arg(64);

void FireRoutedToPausables(benchmark::State& state) {
    vt::di::Context project("Project");
    for (int i = 0; i < state.range(0); ++i) {
        project.BindInstance<IPausableLike>(std::make_shared<Counter>(), static_cast<Slot>(i));
    }
    project.Build();
    vt::di::SignalBus bus;
    bus.DeclareSignal<PauseLikeSignal>();
    const auto route =
        bus.BindSignalToInterface<PauseLikeSignal, IPausableLike>(project, &IPausableLike::Pause);
    for (auto _ : state) {
        bus.Fire<PauseLikeSignal>();
    }
}
BENCHMARK(FireRoutedToPausables)->Arg(10)->Arg(100);

}  // namespace

// Delivery cost of a stream: one item published to N subscribers, the path every
// change of the world state takes to the rules. Target: at most 15 ns per
// subscriber delivered, with no allocation per item.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "rx/ReactiveProperty.hpp"
#include "rx/Subject.hpp"

namespace {

// Every allocation of the program is counted, so that the benchmark can show that
// steady-state delivery allocates nothing.
std::atomic<std::int64_t> allocations{0};

}  // namespace

// GCC sees the replaced operator new and delete as a mismatched pair with malloc
// and free; they are the matching pair here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

// Reports the time per subscriber delivered as "per_subscriber", and the
// allocations per published item as "allocs_per_item".
class DeliveryCounter {
public:
    explicit DeliveryCounter(benchmark::State& state, std::int64_t subscribers)
        : _state(state), _subscribers(subscribers), _start(allocations.load()) {}
    ~DeliveryCounter() {
        const auto items = static_cast<double>(_state.iterations());
        _state.counters["per_subscriber"] =
            benchmark::Counter(items * static_cast<double>(_subscribers),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        _state.counters["allocs_per_item"] =
            static_cast<double>(allocations.load() - _start) / (items > 0 ? items : 1);
    }

private:
    benchmark::State& _state;
    std::int64_t _subscribers;
    std::int64_t _start;
};

void BM_SubjectDelivery(benchmark::State& state) {
    const auto subscribers = state.range(0);
    vt::rx::Subject<int> subject;
    std::int64_t sum = 0;
    std::vector<vt::rx::Subscription> handles;
    for (std::int64_t i = 0; i < subscribers; ++i) {
        handles.push_back(subject.Subscribe([&sum](int v) { sum += v; }));
    }
    int item = 0;
    {
        DeliveryCounter counter(state, subscribers);
        for ([[maybe_unused]] auto _ : state) {
            subject.OnNext(++item);
            benchmark::DoNotOptimize(sum);
        }
    }
}
BENCHMARK(BM_SubjectDelivery)->Arg(1)->Arg(100);

// The same through a typical rule's chain: a filter and a mapping per subscriber.
void BM_ChainDelivery(benchmark::State& state) {
    const auto subscribers = state.range(0);
    vt::rx::Subject<int> subject;
    std::int64_t sum = 0;
    std::vector<vt::rx::Subscription> handles;
    const auto chain = subject.AsObservable().Where([](int v) { return v >= 0; }).Select([](int v) {
        return v * 2;
    });
    for (std::int64_t i = 0; i < subscribers; ++i) {
        handles.push_back(chain.Subscribe([&sum](int v) { sum += v; }));
    }
    int item = 0;
    {
        DeliveryCounter counter(state, subscribers);
        for ([[maybe_unused]] auto _ : state) {
            subject.OnNext(++item);
            benchmark::DoNotOptimize(sum);
        }
    }
}
BENCHMARK(BM_ChainDelivery)->Arg(1)->Arg(100);

// A property change: the comparison, the copy of the item and the delivery.
void BM_PropertyChange(benchmark::State& state) {
    const auto subscribers = state.range(0);
    vt::rx::ReactiveProperty<int> property(0);
    std::int64_t sum = 0;
    std::vector<vt::rx::Subscription> handles;
    for (std::int64_t i = 0; i < subscribers; ++i) {
        handles.push_back(property.Subscribe([&sum](int v) { sum += v; }));
    }
    int value = 0;
    {
        DeliveryCounter counter(state, subscribers);
        for ([[maybe_unused]] auto _ : state) {
            property.SetValue(++value);
            benchmark::DoNotOptimize(sum);
        }
    }
}
BENCHMARK(BM_PropertyChange)->Arg(1)->Arg(100);

}  // namespace

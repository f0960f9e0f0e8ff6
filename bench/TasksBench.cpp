// The task library's speed budget: resuming a suspended flow through the frame
// scheduler (at most 150 ns per resume) and a frame with 1,000 pending delays
// (at most 20 us per frame).

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "tasks/Awaiters.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"
#include "tasks/TaskExceptions.hpp"

using namespace std::chrono_literals;
using vt::tasks::CancellationToken;
using vt::tasks::CancellationTokenSource;
using vt::tasks::Delay;
using vt::tasks::Duration;
using vt::tasks::ManualFrameScheduler;
using vt::tasks::NextFrame;
using vt::tasks::OperationCanceledException;
using vt::tasks::Task;

namespace {

Task<> NextFrameLoop(ManualFrameScheduler& scheduler, CancellationToken token, bool passToken,
                     std::int64_t& resumes) {
    try {
        for (;;) {
            co_await NextFrame(scheduler, passToken ? token : CancellationToken());
            ++resumes;
            token.ThrowIfCancellationRequested();
        }
    } catch (const OperationCanceledException&) {
    }
}

Task<> DelayLoop(ManualFrameScheduler& scheduler, Duration delay, CancellationToken token,
                 std::int64_t& resumes) {
    try {
        for (;;) {
            co_await Delay(scheduler, delay, token);
            ++resumes;
        }
    } catch (const OperationCanceledException&) {
    }
}

// One flow suspended on NextFrame, resumed once per frame: the cost of a frame
// plus one resume.
void BM_ResumeThroughManualScheduler(benchmark::State& state) {
    ManualFrameScheduler scheduler;
    CancellationTokenSource source;
    std::int64_t resumes = 0;
    Task<> flow = NextFrameLoop(scheduler, source.Token(), state.range(0) != 0, resumes);
    for (auto _ : state) {
        scheduler.StepFrame();
    }
    source.Cancel();
    scheduler.StepFrame();
    state.SetItemsProcessed(resumes);
    state.SetLabel(state.range(0) != 0 ? "with token" : "no token");
}
BENCHMARK(BM_ResumeThroughManualScheduler)->Arg(0)->Arg(1);

// Many flows resumed in the same frame: the cost per resume without the frame's
// fixed cost.
void BM_ResumeManyPerFrame(benchmark::State& state) {
    ManualFrameScheduler scheduler;
    CancellationTokenSource source;
    std::int64_t resumes = 0;
    std::vector<Task<>> flows;
    for (int i = 0; i < 1000; ++i) {
        flows.push_back(NextFrameLoop(scheduler, source.Token(), false, resumes));
    }
    for (auto _ : state) {
        scheduler.StepFrame();
    }
    source.Cancel();
    scheduler.StepFrame();
    state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_ResumeManyPerFrame);

// 1,000 flows each waiting on a delay. Arg 0: none comes due during the run (the
// frame's cost of holding them); arg 1: delays of 16 ms to 1 s, re-armed when
// they fire (about 60 fire per frame); arg 2: every delay fires every frame.
void BM_FrameWith1000PendingDelays(benchmark::State& state) {
    ManualFrameScheduler scheduler;
    CancellationTokenSource source;
    std::int64_t resumes = 0;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> spread(16, 1000);
    std::vector<Task<>> flows;
    for (int i = 0; i < 1000; ++i) {
        Duration delay = std::chrono::hours(1000);
        if (state.range(0) == 1) {
            delay = std::chrono::milliseconds(spread(random));
        } else if (state.range(0) == 2) {
            delay = 0ms;
        }
        flows.push_back(DelayLoop(scheduler, delay, source.Token(), resumes));
    }
    for (auto _ : state) {
        scheduler.StepFrame();
    }
    state.counters["resumes/frame"] =
        static_cast<double>(resumes) / static_cast<double>(state.iterations());
    source.Cancel();
    static const char* labels[] = {"none due", "spread 16ms-1s", "all due"};
    state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_FrameWith1000PendingDelays)->Arg(0)->Arg(1)->Arg(2);

// Starting and cancelling a delay: the path of a flow ended by its owner.
void BM_DelayStartAndCancel(benchmark::State& state) {
    ManualFrameScheduler scheduler;
    std::int64_t resumes = 0;
    for (auto _ : state) {
        CancellationTokenSource source;
        Task<> flow = DelayLoop(scheduler, 1s, source.Token(), resumes);
        source.Cancel();
        benchmark::DoNotOptimize(flow.IsCompleted());
    }
}
BENCHMARK(BM_DelayStartAndCancel);

}  // namespace

/*
 * Joins tasks with WhenAll and bounds them with Timeout on a ManualFrameScheduler, whose clock
 * moves when a test advances it, so the delays cost no real time. Helper coroutines suspend on
 * Delay and then return a value or throw. A test first builds the combined task, then advances the
 * scheduler past chosen delays, and after that reads IsCompleted or Result. Failures that reach no
 * awaiter are looked for in a log Capture created before they happen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"
#include "tasks/TaskCompletionSource.hpp"
#include "tasks/TaskExceptions.hpp"
#include "tasks/Timeout.hpp"
#include "tasks/WhenAll.hpp"

using namespace std::chrono_literals;
using vt::log::Capture;
using vt::log::Severity;
using vt::tasks::AsTask;
using vt::tasks::CancellationTokenSource;
using vt::tasks::CompletedTask;
using vt::tasks::Delay;
using vt::tasks::Duration;
using vt::tasks::FromResult;
using vt::tasks::ManualFrameScheduler;
using vt::tasks::OperationCanceledException;
using vt::tasks::Task;
using vt::tasks::TaskCompletionSource;
using vt::tasks::Timeout;
using vt::tasks::TimeoutException;
using vt::tasks::WaitUntil;
using vt::tasks::WhenAll;

namespace {

// The coroutine keeps only a reference to the scheduler across its suspension, so the scheduler
// must outlive the task.
Task<int> After(ManualFrameScheduler& scheduler, Duration delay, int value) {
    co_await Delay(scheduler, delay);
    co_return value;
}

// The message is taken by value because it is read after the suspension; a reference to the
// caller's temporary string would dangle by then.
Task<int> FailAfter(ManualFrameScheduler& scheduler, Duration delay, std::string message) {
    co_await Delay(scheduler, delay);
    throw std::runtime_error(message);
}

}  // namespace

TEST(WhenAll, ResultsComeInArgumentOrderWhateverOrderTheTasksFinishIn) {
    ManualFrameScheduler scheduler;
    TaskCompletionSource<> flag;
    auto all = WhenAll(After(scheduler, 50ms, 1), FromResult(std::string("two")),
                       After(scheduler, 10ms, 3), flag.Task());
    // 100 ms covers both delays, so flag alone still holds the join back.
    scheduler.AdvanceMilliseconds(100);
    EXPECT_FALSE(all.IsCompleted());
    flag.SetResult();  // the last one finishes it, inside SetResult
    ASSERT_TRUE(all.IsCompleted());
    // A task without a value still takes a place in the result, which is why four names are bound
    // for four arguments.
    const auto [one, two, three, none] = all.Result();
    EXPECT_EQ(std::tie(one, two, three), std::make_tuple(1, std::string("two"), 3));

    std::vector<Task<int>> many;
    for (int i = 0; i < 5; ++i) {
        // Later items wait less: i = 0 takes 50 ms and i = 4 takes 10 ms, so the tasks finish in
        // the reverse of the expected order.
        many.push_back(After(scheduler, Duration(std::chrono::milliseconds(50 - 10 * i)), i));
    }
    auto vector = WhenAll(std::move(many));
    scheduler.AdvanceMilliseconds(100);
    EXPECT_EQ(vector.Result(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(WhenAll, FinishedTasksGiveAFinishedWhenAll) {
    auto pair = WhenAll(FromResult(1), FromResult(2));
    EXPECT_TRUE(pair.IsCompleted());
    auto voids = WhenAll(CompletedTask(), CompletedTask());
    EXPECT_TRUE(voids.IsCompleted());
    // With no tasks there is nothing to wait for, and Result can be read at once.
    auto empty = WhenAll(std::vector<Task<int>>{});
    EXPECT_TRUE(empty.Result().empty());
}

TEST(WhenAll, AFailureWaitsForTheRestThenTheFirstInArgumentOrderIsRethrown) {
    ManualFrameScheduler scheduler;
    Capture capture;
    bool slowFinished = false;
    // The captures live in the closure and not in the coroutine frame, so the closure is a named
    // local that lasts until the coroutine has finished.
    auto slow = [&]() -> Task<> {
        co_await Delay(scheduler, 200ms);
        slowFinished = true;
    };
    // The wrappers drop the int so that all four arguments are Task<>. "third" fails at 50 ms and
    // "second" at 100 ms, so the order of failing differs from the order of the arguments.
    auto all = WhenAll(
        AsTask(Delay(scheduler, 10ms)),
        [](Task<int> t) -> Task<> { co_await t; }(FailAfter(scheduler, 100ms, "second")),
        [](Task<int> t) -> Task<> { co_await t; }(FailAfter(scheduler, 50ms, "third")), slow());
    // At 150 ms both failures have happened, but slow needs 200 ms; the next advance brings the
    // total to 250 ms.
    scheduler.AdvanceMilliseconds(150);
    EXPECT_FALSE(all.IsCompleted());
    scheduler.AdvanceMilliseconds(100);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_TRUE(slowFinished);
    try {
        all.Result();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "second");
    }
    // Result can rethrow only one exception, so the other failure is expected in the log, once.
    EXPECT_EQ(capture.Count(Severity::Error, "third"), 1);
}

TEST(Timeout, GivesTheResultOrFailsWithTimeoutException) {
    struct Case {
        const char* name;
        Duration finishesAfter;
        Duration timeout;
        const char* outcome;
    };
    // The last two rows share a zero timeout and differ in the work: a pending task times out,
    // while a finished one still gives its value. A finishesAfter of 0 ms selects FromResult, so
    // that task is complete before Timeout receives it.
    const std::vector<Case> cases = {
        {"finishes first", 50ms, 100ms, "7"},
        {"times out first", 150ms, 100ms, "timeout"},
        {"zero timeout on a pending task", 50ms, 0ms, "timeout"},
        {"already finished", 0ms, 0ms, "7"},
    };
    for (const Case& c : cases) {
        ManualFrameScheduler scheduler;
        std::string outcome;
        auto flow = [&]() -> Task<> {
            try {
                Task<int> work =
                    c.finishesAfter == 0ms ? FromResult(7) : After(scheduler, c.finishesAfter, 7);
                outcome = std::to_string(co_await Timeout(scheduler, std::move(work), c.timeout));
            } catch (const TimeoutException&) {
                outcome = "timeout";
            }
        };
        Task<> task = flow();
        scheduler.AdvanceMilliseconds(300);  // the timed-out work finishes meanwhile
        EXPECT_EQ(outcome, c.outcome) << c.name;
        EXPECT_EQ(scheduler.PendingTimerCount(), 0u) << c.name;
    }
}

TEST(Timeout, AFailureAfterTheTimeoutIsLoggedAndACancelEndsTheWait) {
    ManualFrameScheduler scheduler;
    Capture capture;
    auto timedOut = Timeout(scheduler, FailAfter(scheduler, 100ms, "late failure"), 20ms);
    // 50 ms lies past the 20 ms timeout and before the failure at 100 ms, so the failure comes
    // when Timeout has already answered.
    scheduler.AdvanceMilliseconds(50);
    EXPECT_THROW(timedOut.Result(), TimeoutException);
    scheduler.AdvanceMilliseconds(100);
    EXPECT_EQ(capture.Count(Severity::Error, "late failure"), 1);

    CancellationTokenSource source;
    bool ready = false;
    auto cancelled =
        Timeout(scheduler, AsTask(WaitUntil(scheduler, [&] { return ready; })), 1s, source.Token());
    // No time is advanced after Cancel, so the checks below show that the wait ends inside Cancel
    // and that the one-second timer is withdrawn instead of running out.
    source.Cancel();
    EXPECT_THROW(cancelled.Result(), OperationCanceledException);
    EXPECT_EQ(scheduler.PendingTimerCount(), 0u);
    ready = true;
    scheduler.StepFrame();  // the wait itself ends later, unobserved
}

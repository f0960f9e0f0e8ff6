/*
 * Races tasks with WhenAny and checks which one answers, in what form the answer comes and what
 * becomes of the losers. Timed contestants run on a manually advanced scheduler, while
 * TaskCompletionSource contestants finish at the exact line that sets them. The losers are not
 * stopped by the race: they run on until they finish, fail into the log, or are cancelled through
 * a token the test passed them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"
#include "tasks/TaskCompletionSource.hpp"
#include "tasks/TaskExceptions.hpp"
#include "tasks/WhenAny.hpp"

using namespace std::chrono_literals;
using vt::log::Capture;
using vt::log::Severity;
using vt::tasks::AsTask;
using vt::tasks::CancellationToken;
using vt::tasks::CancellationTokenSource;
using vt::tasks::Delay;
using vt::tasks::Duration;
using vt::tasks::FromResult;
using vt::tasks::ManualFrameScheduler;
using vt::tasks::OperationCanceledException;
using vt::tasks::Task;
using vt::tasks::TaskCompletionSource;
using vt::tasks::WhenAny;

namespace {

// The token is optional; the plain races leave it out and let the delay run its full length.
Task<int> After(ManualFrameScheduler& scheduler, Duration delay, int value,
                CancellationToken token = {}) {
    co_await Delay(scheduler, delay, token);
    co_return value;
}

Task<std::string> TextAfter(ManualFrameScheduler& scheduler, Duration delay, std::string value,
                            CancellationToken token = {}) {
    co_await Delay(scheduler, delay, token);
    co_return value;
}

Task<> Wait(ManualFrameScheduler& scheduler, Duration delay, CancellationToken token = {}) {
    co_await Delay(scheduler, delay, token);
}

}  // namespace

TEST(WhenAny, AnswersWithTheFirstTaskToFinishAndItsValue) {
    ManualFrameScheduler scheduler;
    // Mixed result types give a variant with one alternative per argument, a task without a value
    // becoming std::monostate. The alternative's index is therefore the winner's position.
    Task<std::variant<int, std::string, std::monostate>> mixed =
        WhenAny(After(scheduler, 300ms, 1), TextAfter(scheduler, 100ms, "tap"),
                Wait(scheduler, 200ms));
    scheduler.AdvanceMilliseconds(90);
    EXPECT_FALSE(mixed.IsCompleted());
    // The total is now 110 ms, past the 100 ms text and short of the 200 and 300 ms tasks, so the
    // middle argument wins.
    scheduler.AdvanceMilliseconds(20);
    ASSERT_TRUE(mixed.IsCompleted());
    const auto winner = mixed.Result();
    EXPECT_EQ(winner.index(), 1u);
    EXPECT_EQ(std::get<1>(winner), "tap");

    // When no task carries a value, the answer is just the winner's index.
    Task<std::size_t> signals = WhenAny(Wait(scheduler, 50ms), Wait(scheduler, 20ms));
    scheduler.AdvanceMilliseconds(32);
    ASSERT_TRUE(signals.IsCompleted());
    EXPECT_EQ(signals.Result(), 1u);

    std::vector<Task<int>> many;
    many.push_back(After(scheduler, 80ms, 10));
    many.push_back(After(scheduler, 40ms, 20));
    // A vector of tasks of one type answers with an index and a value together, since the position
    // can't be part of the type.
    auto first = WhenAny(std::move(many));
    scheduler.AdvanceMilliseconds(48);
    ASSERT_TRUE(first.IsCompleted());
    const auto result = first.Result();
    EXPECT_EQ(result.index, 1u);
    EXPECT_EQ(result.value, 20);
    scheduler.AdvanceMilliseconds(500);  // the losers finish unobserved, quietly
}

TEST(WhenAny, AmongFinishedTasksTheFirstArgumentWins) {
    ManualFrameScheduler scheduler;
    // The pending first argument does not count, so the earliest finished one wins: index 1, not 0
    // or 2. No frame is needed for that.
    auto winner = WhenAny(After(scheduler, 10ms, 1), FromResult(2), FromResult(3));
    ASSERT_TRUE(winner.IsCompleted());
    EXPECT_EQ(winner.Result().index(), 1u);
    scheduler.AdvanceMilliseconds(32);
}

TEST(WhenAny, AFailedWinnerFailsItAndLaterFailuresAreLogged) {
    ManualFrameScheduler scheduler;
    Capture capture;
    TaskCompletionSource<int> broken;
    TaskCompletionSource<int> late;
    auto winner = WhenAny(broken.Task(), late.Task(), After(scheduler, 100ms, 3));
    // The failure completes the race inside SetException, before the scheduler has moved at all.
    broken.SetException(std::make_exception_ptr(std::runtime_error("disk full")));
    ASSERT_TRUE(winner.IsCompleted());
    EXPECT_THROW(winner.Result(), std::runtime_error);
    // The race is already decided, so this exception has no awaiter to reach and goes to the log.
    late.SetException(std::make_exception_ptr(std::runtime_error("late failure")));
    EXPECT_EQ(capture.Count(Severity::Error, "late failure"), 1);
    scheduler.AdvanceMilliseconds(200);
}

// The usual shape: race a tap against a timeout, then stop the loser through
// a linked source.
TEST(WhenAny, TheLoserStopsThroughALinkedSource) {
    ManualFrameScheduler scheduler;
    CancellationTokenSource scene;
    TaskCompletionSource<> tap;
    std::vector<std::string> log;
    auto flow = [&]() -> Task<> {
        // race follows scene: further down, scene.Cancel() ends a wait that was given only race's
        // token.
        auto race = CancellationTokenSource::CreateLinkedTokenSource({scene.Token()});
        const std::size_t which = co_await WhenAny(tap.Task(), Wait(scheduler, 1s, race.Token()));
        // The winner is already stored in which, so cancelling now can't change the outcome.
        // Without it the one-second delay would still have its timer pending after a tap at 100
        // ms.
        race.Cancel();
        log.push_back(which == 0 ? "tapped" : "timed out");
    };
    Task<> running = flow();
    scheduler.AdvanceMilliseconds(100);
    // SetResult resumes the flow before it returns, so the log can be checked without another
    // frame.
    tap.SetResult();
    EXPECT_EQ(log, (std::vector<std::string>{"tapped"}));
    EXPECT_EQ(scheduler.PendingTimerCount(), 0u);
    EXPECT_TRUE(running.IsCompleted());

    // A cancelled scene ends the race with the cancellation.
    TaskCompletionSource<> never;
    auto cancelled = [&]() -> Task<> {
        auto race = CancellationTokenSource::CreateLinkedTokenSource({scene.Token()});
        co_await WhenAny(never.Task(), Wait(scheduler, 1s, race.Token()));
    };
    Task<> ended = cancelled();
    // The cancelled Wait is the first task to finish, so its cancellation becomes the outcome of
    // WhenAny, leaves the coroutine uncaught and marks ended as cancelled.
    scene.Cancel();
    ASSERT_TRUE(ended.IsCompleted());
    EXPECT_TRUE(ended.IsCanceled());
}

TEST(WhenAny, RefusesWhatCouldNeverFinish) {
    std::vector<Task<int>> none;
    // The expectation spans both the call and Result, so it holds whichever of the two throws.
    EXPECT_THROW(WhenAny(std::move(none)).Result(), std::invalid_argument);
    // A default-made Task is refused even beside a finished one that could have won.
    EXPECT_THROW(WhenAny(Task<int>(), FromResult(1)).Result(), std::logic_error);
}

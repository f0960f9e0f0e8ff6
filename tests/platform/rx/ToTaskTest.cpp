/*
 * Checks how FirstAsync turns the first item of a stream into a task, and how that wait ends
 * through an item, through a stream that ends without one, and through a cancel. A test starts the
 * wait, pushes an event through a Subject, a property or a manual timer, then reads the task's
 * state. The asserts follow directly on the call that causes the change, since the task has to
 * settle inside that call. Observer and timer counts show that a finished wait leaves no
 * subscription behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rx/ReactiveProperty.hpp"
#include "rx/Subject.hpp"
#include "rx/ToTask.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"
#include "tasks/TaskExceptions.hpp"

using namespace std::chrono_literals;
using vt::rx::EmptyStreamError;
using vt::rx::FirstAsync;
using vt::rx::Interval;
using vt::rx::ReactiveProperty;
using vt::rx::Subject;
using vt::tasks::CancellationTokenSource;
using vt::tasks::ManualFrameScheduler;
using vt::tasks::OperationCanceledException;
using vt::tasks::Task;

namespace {

TEST(FirstAsync, CompletesWithTheFirstItemAndLetsGoOfTheStream) {
    Subject<int> numbers;
    Task<int> first = FirstAsync(numbers.AsObservable());
    EXPECT_FALSE(first.IsCompleted());
    // The count is already 1 before anything awaits the task: the call itself subscribes, so an
    // item sent right after it cannot be missed.
    EXPECT_EQ(numbers.ObserverCount(), 1u);
    numbers.OnNext(7);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(numbers.ObserverCount(), 0u);
    numbers.OnNext(8);
    EXPECT_EQ(first.Result(), 7);
}

TEST(FirstAsync, AnAwaitingFlowResumesInsideTheDeliveryOfTheItem) {
    Subject<std::string> doors;
    std::vector<std::string> journal;
    // The closure is named so that it outlives the coroutine: the body reaches its captures
    // through the closure object, and a temporary one would be gone by the time the item resumes
    // it.
    auto flow = [&]() -> Task<> {
        journal.push_back("waits");
        const std::string door = co_await FirstAsync(doors.AsObservable());
        journal.push_back("through " + door);
    };
    Task<> running = flow();
    // Subscribed after the flow's own wait, so it is served second. A resume put off to a later
    // turn would place this entry before "through Deck".
    auto later =
        doors.Subscribe([&](const std::string&) { journal.push_back("later subscriber"); });
    doors.OnNext("Deck");
    EXPECT_EQ(journal, (std::vector<std::string>{"waits", "through Deck", "later subscriber"}));
    EXPECT_TRUE(running.IsCompleted());
}

TEST(FirstAsync, AValueHandedOverAtSubscriptionCompletesAtOnce) {
    // The property hands over its current value during the subscription, so the answer arrives
    // before FirstAsync has returned; the subscription must still be released.
    ReactiveProperty<int> hp(100);
    Task<int> first = FirstAsync(hp.AsObservable());
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result(), 100);
    EXPECT_EQ(hp.ObserverCount(), 0u);
}

TEST(FirstAsync, AStreamThatEndsWithoutAnItemFailsTheTask) {
    Subject<int> completes;
    Task<int> fromCompleted = FirstAsync(completes.AsObservable());
    completes.OnCompleted();
    ASSERT_TRUE(fromCompleted.IsFaulted());
    EXPECT_THROW((void)fromCompleted.Result(), EmptyStreamError);

    // The optional lets the test destroy the Subject while the wait is open. Its end must fail the
    // task instead of leaving it pending for good.
    auto owner = std::make_optional<Subject<int>>();
    Task<int> fromGone = FirstAsync(owner->AsObservable());
    owner.reset();
    ASSERT_TRUE(fromGone.IsFaulted());
    EXPECT_THROW((void)fromGone.Result(), EmptyStreamError);

    Task<int> fromEmpty = FirstAsync(vt::rx::Observable<int>());
    ASSERT_TRUE(fromEmpty.IsFaulted());
    EXPECT_THROW((void)fromEmpty.Result(), EmptyStreamError);
}

TEST(FirstAsync, CancellingEndsTheWaitAndUnsubscribes) {
    Subject<int> numbers;
    CancellationTokenSource cancel;
    Task<int> first = FirstAsync(numbers.AsObservable(), cancel.Token());
    cancel.Cancel();
    ASSERT_TRUE(first.IsCanceled());
    EXPECT_EQ(numbers.ObserverCount(), 0u);
    EXPECT_THROW((void)first.Result(), OperationCanceledException);

    // Already cancelled: nothing is subscribed.
    Task<int> late = FirstAsync(numbers.AsObservable(), cancel.Token());
    EXPECT_TRUE(late.IsCanceled());
    EXPECT_EQ(numbers.ObserverCount(), 0u);

    // An item after the answer does not disturb it, nor does a later cancel.
    CancellationTokenSource unused;
    Task<int> answered = FirstAsync(numbers.AsObservable(), unused.Token());
    numbers.OnNext(3);
    unused.Cancel();
    EXPECT_EQ(answered.Result(), 3);
}

TEST(FirstAsync, WaitsForATimerOnTheFrameLoopAndStopsIt) {
    ManualFrameScheduler scheduler;
    // The first tick has the value 0 and comes after one full period: nothing at 999 ms, done at
    // 1000 ms. The interval would repeat, so a pending count of 0 shows that the timer was
    // stopped.
    Task<std::int64_t> tick = FirstAsync(Interval(1s, scheduler));
    scheduler.Advance(999ms);
    EXPECT_FALSE(tick.IsCompleted());
    scheduler.Advance(1ms);
    ASSERT_TRUE(tick.IsCompleted());
    EXPECT_EQ(tick.Result(), 0);
    EXPECT_EQ(scheduler.PendingTimerCount(), 0u);

    // Cancelled while the timer is pending: the timer goes too.
    CancellationTokenSource cancel;
    Task<std::int64_t> cancelled = FirstAsync(Interval(1s, scheduler), cancel.Token());
    EXPECT_EQ(scheduler.PendingTimerCount(), 1u);
    cancel.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(scheduler.PendingTimerCount(), 0u);
}

TEST(FirstAsync, AnUnawaitedWaitRunsOnWhenItsTaskIsDropped) {
    Subject<int> numbers;
    int seen = 0;
    auto flow = [&]() -> Task<> { seen = co_await FirstAsync(numbers.AsObservable()); };
    // Forget gives up the task handle while the coroutine is still suspended. The item then
    // resumes it and writes 5 through the reference, so flow, seen and numbers have to stay alive
    // until then.
    flow().Forget();
    numbers.OnNext(5);
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(numbers.ObserverCount(), 0u);
}

}  // namespace

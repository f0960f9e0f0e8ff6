/*
 * Runs coroutine flows on a ManualFrameScheduler, where frames and time advance only when a test
 * steps them, so a resumption can be pinned to an exact frame and phase. A flow starts running as
 * soon as it is called and returns to the test at its first real suspension; the test then steps
 * frames or cancels, and reads what the flow logged. PhaseTrace labels events with frame and
 * phase. For cancellation, the same six waits are run through Record or Detached, which turn the
 * way a wait ended into a log entry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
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
using vt::tasks::EndOfFrame;
using vt::tasks::ManualFrameScheduler;
using vt::tasks::NextFrame;
using vt::tasks::NextLateUpdate;
using vt::tasks::OperationCanceledException;
using vt::tasks::Task;
using vt::tasks::TimeKind;
using vt::tasks::WaitUntil;
using vt::tasks::WaitWhile;

namespace {

// Runs frames phase by phase, so a test can see in which phase of which frame
// a flow resumed.
class PhaseTrace {
public:
    // The scheduler is held by reference and must outlive the trace.
    explicit PhaseTrace(ManualFrameScheduler& scheduler) : _scheduler(scheduler) {}
    void Mark(const std::string& what) {
        _events.push_back(what + "@" + std::to_string(_scheduler.FrameCount()) + _phase);
    }
    void StepFrame(Duration delta = ManualFrameScheduler::DefaultFrame) {
        // The label still says ".outside" while BeginFrame runs, so a flow resumed there, ahead of
        // the update, would show up as such in the events.
        _scheduler.BeginFrame(delta);
        // Each label is set before its phase runs, because flows resume and call Mark from inside
        // the Run call.
        _phase = ".update";
        _scheduler.RunUpdate();
        _phase = ".late";
        _scheduler.RunLateUpdate();
        _phase = ".end";
        _scheduler.RunEndOfFrame();
        _phase = ".outside";
    }
    void StepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            StepFrame();
        }
    }
    const std::vector<std::string>& Events() const { return _events; }

private:
    ManualFrameScheduler& _scheduler;
    std::string _phase = ".outside";
    std::vector<std::string> _events;
};

// Asks whether the call compiles, without a refusal breaking the build. F carries the value
// category: a plain type stands for a temporary predicate, and `T&` for a named one.
template <typename F>
concept WaitUntilTakes = requires(ManualFrameScheduler& s, F&& f) {
    WaitUntil(s, std::forward<F>(f));
};
template <typename F>
concept WaitWhileTakes = requires(ManualFrameScheduler& s, F&& f) {
    WaitWhile(s, std::forward<F>(f));
};
// The same question for AsTask, which takes a finished awaiter with the predicate already inside
// it.
template <typename A>
concept AsTaskTakes = requires(A&& a) {
    vt::tasks::AsTask(std::forward<A>(a));
};

}  // namespace

// g++ before 13 destroys a temporary of a co_await expression twice; a
// predicate that owns something must be named before it is awaited there.
TEST(Awaiters, OwningTemporaryPredicatesAreRefusedWhereTheCompilerWouldDestroyThemTwice) {
    // The captured shared_ptr gives this lambda a destructor with an effect, so running it twice
    // would release the count twice.
    auto owning = [held = std::make_shared<int>(1)] { return *held > 0; };
    // Captures just a reference, so destroying it does nothing, and it is accepted as a temporary
    // with any compiler.
    auto borrowing = [&owning] { return owning(); };
    using Owning = decltype(owning);
    using Borrowing = decltype(borrowing);
    // The expectations for owning temporaries turn with this constant: refused where it is true,
    // accepted where it is false. Named and borrowing predicates do not depend on it.
    constexpr bool refused = VT_AWAIT_DESTROYS_TEMPORARIES_TWICE;
    EXPECT_EQ(WaitUntilTakes<Owning>, !refused);
    EXPECT_EQ(WaitWhileTakes<Owning>, !refused);
    EXPECT_EQ(AsTaskTakes<vt::tasks::detail::WaitUntilAwaiter<Owning>>, !refused);
    EXPECT_TRUE(WaitUntilTakes<Owning&>);
    EXPECT_TRUE(WaitWhileTakes<Owning&>);
    EXPECT_TRUE(WaitUntilTakes<Borrowing>);
    EXPECT_TRUE(AsTaskTakes<vt::tasks::detail::WaitUntilAwaiter<Borrowing>>);

    // Named, it is awaited as ever.
    ManualFrameScheduler scheduler;
    auto flow = [&]() -> Task<> {
        // The value held is 1, so this wait is over at once, and so is the next one; the task
        // completes without a single frame.
        co_await WaitUntil(scheduler, owning);
        co_await WaitWhile(scheduler, [&] { return !owning(); });
    };
    Task<> task = flow();
    EXPECT_TRUE(task.IsCompleted());
}

// Awaiting a phase from inside that same phase means the next frame's. Otherwise a loop on
// NextFrame would spin within one update and the frame would never end.
TEST(Awaiters, NextFrameAndEndOfFrameResumeInTheirPhase) {
    ManualFrameScheduler scheduler;
    PhaseTrace trace(scheduler);
    // A capturing coroutine lambda reads its captures through the lambda object, not from its own
    // frame. It is therefore named here and outlives the task, as in the other tests that capture.
    auto flow = [&]() -> Task<> {
        co_await NextFrame(scheduler);
        trace.Mark("next");
        co_await NextFrame(scheduler);  // awaited during an update: the frame after
        trace.Mark("next again");
        co_await EndOfFrame(scheduler);  // still this frame
        trace.Mark("end");
        co_await EndOfFrame(scheduler);  // awaited during end of frame: the next frame's
        trace.Mark("end again");
    };
    Task<> task = flow();
    trace.StepFrames(3);
    EXPECT_EQ(trace.Events(), (std::vector<std::string>{"next@1.update", "next again@2.update",
                                                        "end@2.end", "end again@3.end"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST(Awaiters, NextLateUpdateResumesAfterThisFramesUpdate) {
    ManualFrameScheduler scheduler;
    PhaseTrace trace(scheduler);
    auto flow = [&]() -> Task<> {
        co_await NextLateUpdate(scheduler);  // awaited outside a frame: the next late update
        trace.Mark("late");
        co_await NextLateUpdate(scheduler);  // awaited during late update: the next frame's
        trace.Mark("late again");
        // Awaited during the late update of frame 2, so it resumes in the update of frame 3, with
        // that frame's late update still to come.
        co_await NextFrame(scheduler);
        co_await NextLateUpdate(scheduler);  // awaited during an update: this frame's
        trace.Mark("late after update");
    };
    Task<> task = flow();
    trace.StepFrames(3);
    EXPECT_EQ(trace.Events(), (std::vector<std::string>{"late@1.late", "late again@2.late",
                                                        "late after update@3.late"}));
    EXPECT_TRUE(task.IsCompleted());

    CancellationTokenSource source;
    bool cancelled = false;
    auto cancellable = [&]() -> Task<> {
        try {
            co_await NextLateUpdate(scheduler, source.Token());
        } catch (const OperationCanceledException&) {
            cancelled = true;
        }
    };
    Task<> waiting = cancellable();
    // No frame is stepped between the cancel and the check, so the flow must have resumed inside
    // Cancel. The frame stepped afterwards must not resume it a second time.
    source.Cancel();
    EXPECT_TRUE(cancelled);
    trace.StepFrame();
    EXPECT_TRUE(waiting.IsCompleted());
}

TEST(Awaiters, DelayCompletesOnTheFirstFrameAtOrAfterItsDeadline) {
    // `frame` is the real length of a step. A scaled delay counts it times `timeScale`, an
    // unscaled one counts it in full.
    struct Case {
        const char* name;
        Duration delay;
        Duration frame;
        double timeScale;
        TimeKind kind;
        std::int64_t expectedFrame;
    };
    // Each case starts at frame 0. A 50 ms delay is not over after three frames (48 ms) and ends
    // on the fourth (64 ms). At half speed a 16 ms frame counts as 8 ms, so 32 ms takes four.
    const std::vector<Case> cases = {
        {"exact multiple of the frame", 48ms, 16ms, 1.0, TimeKind::Scaled, 3},
        {"between two frames", 50ms, 16ms, 1.0, TimeKind::Scaled, 4},
        {"zero waits for the next frame", 0ms, 16ms, 1.0, TimeKind::Scaled, 1},
        {"negative counts as zero", -5ms, 16ms, 1.0, TimeKind::Scaled, 1},
        {"half speed", 32ms, 16ms, 0.5, TimeKind::Scaled, 4},
        {"unscaled ignores the scale", 32ms, 16ms, 0.0, TimeKind::Unscaled, 2},
        {"zero at scale 0 still ends", 0ms, 16ms, 0.0, TimeKind::Scaled, 1},
    };
    for (const Case& c : cases) {
        ManualFrameScheduler scheduler;
        scheduler.SetTimeScale(c.timeScale);
        // Stays -1 if the flow never resumes, which matches no expected frame.
        std::int64_t resumedAt = -1;
        auto flow = [&]() -> Task<> {
            co_await Delay(scheduler, c.delay, {}, c.kind);
            resumedAt = scheduler.FrameCount();
        };
        Task<> task = flow();
        // The cap of ten frames makes a delay that does not end fail its case instead of hanging
        // the test.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) {
            scheduler.StepFrame(c.frame);
        }
        EXPECT_EQ(resumedAt, c.expectedFrame) << c.name;
    }
}

TEST(Awaiters, ADelayStartedInAnUpdateNeverEndsInThatFrame) {
    ManualFrameScheduler scheduler;
    PhaseTrace trace(scheduler);
    auto flow = [&]() -> Task<> {
        co_await NextFrame(scheduler);
        // Begun in the update of frame 1 and already due, yet it ends in frame 2; the 16 ms delay
        // begun there ends in frame 3. Without this rule, a loop of zero delays would hold up the
        // update forever.
        co_await Delay(scheduler, 0ms);
        trace.Mark("after zero delay");
        co_await Delay(scheduler, 16ms);
        trace.Mark("after one frame of delay");
    };
    Task<> task = flow();
    trace.StepFrames(4);
    EXPECT_EQ(trace.Events(), (std::vector<std::string>{"after zero delay@2.update",
                                                        "after one frame of delay@3.update"}));
}

TEST(Awaiters, WaitUntilEndsAtOnceWhenTrueElseTestsOncePerFrameAndResumesInTheTest) {
    ManualFrameScheduler scheduler;
    PhaseTrace trace(scheduler);
    int tests = 0;
    bool ready = true;
    auto flow = [&]() -> Task<> {
        // The first test happens in the co_await itself. As it holds, the flow goes on without
        // suspending, still outside any frame.
        co_await WaitUntil(scheduler, [&] {
            ++tests;
            return ready;
        });
        trace.Mark("already ready");
        ready = false;
        co_await WaitUntil(scheduler, [&] {
            ++tests;
            return ready;
        });
        trace.Mark("ready");
    };
    Task<> task = flow();
    EXPECT_EQ(tests, 2);  // once for each wait
    EXPECT_EQ(trace.Events(), (std::vector<std::string>{"already ready@0.outside"}));
    // The predicate is false in frames 1 to 3 and is tested once in each, which takes the count
    // from 2 to 5.
    trace.StepFrames(3);
    EXPECT_EQ(tests, 5);
    ready = true;
    trace.StepFrame();
    EXPECT_EQ(tests, 6);
    // The resumption carries the label of frame 4's update, where the sixth test ran, so no frame
    // passes between the test that holds and the flow going on.
    EXPECT_EQ(trace.Events().back(), "ready@4.update");
    trace.StepFrames(3);
    EXPECT_EQ(tests, 6);  // not tested after it held
}

// Main-thread flags are the game's mutual exclusion: the first flow that sees
// the flag clear takes it before the next waiter tests it.
TEST(Awaiters, TheFirstWaiterToSeeAFlagClearCanTakeItBeforeTheNextWaiterTests) {
    ManualFrameScheduler scheduler;
    bool busy = true;
    std::vector<std::string> order;
    // `name` is taken by value so that it lives in the coroutine's frame; a reference to the
    // caller's temporary would dangle after the first suspension.
    auto worker = [&](std::string name) -> Task<> {
        co_await WaitWhile(scheduler, [&] { return busy; });
        // Must follow the wait with no co_await in between: the next waiter is tested as soon as
        // this flow suspends or ends, and would find the flag clear too.
        busy = true;
        order.push_back(name + " runs");
        co_await Delay(scheduler, 100ms);
        order.push_back(name + " done");
        busy = false;
    };
    Task<> a = worker("a");
    Task<> b = worker("b");
    scheduler.StepFrame();
    EXPECT_TRUE(order.empty());
    // In the next frame "a", which began waiting first, is tested first, resumes and sets the flag
    // again, so the test of "b" in that frame sees it busy.
    busy = false;
    scheduler.StepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"a runs"}));
    // Long enough for two delays of 100 ms one after the other, plus the rounding up to whole
    // frames.
    scheduler.AdvanceMilliseconds(300);
    EXPECT_EQ(order, (std::vector<std::string>{"a runs", "a done", "b runs", "b done"}));
}

TEST(Awaiters, APredicateThatThrowsFailsTheWait) {
    ManualFrameScheduler scheduler;
    int calls = 0;
    std::string outcome;
    auto flow = [&]() -> Task<> {
        try {
            co_await WaitUntil(scheduler, [&]() -> bool {
                // The first call is made by the co_await and the next ones by the frames, so the
                // third comes from the scheduler in frame 2. Its exception must still surface at
                // the co_await, inside the flow's try block.
                if (++calls == 3) {
                    throw std::runtime_error("table missing");
                }
                return false;
            });
            outcome = "ended";
        } catch (const std::runtime_error& error) {
            outcome = error.what();
        }
    };
    Task<> task = flow();
    scheduler.AdvanceMilliseconds(80);
    EXPECT_EQ(outcome, "table missing");
    EXPECT_EQ(calls, 3);
}

namespace {

// A wait to run in several tests: `wait` starts it on the given scheduler and token and returns
// its task, and `name` identifies it in failure messages.
struct WaitCase {
    const char* name;
    std::function<Task<>(ManualFrameScheduler&, CancellationToken)> wait;
};

// These lambdas capture nothing and take the token by value, so what the coroutine needs is in its
// own frame and the lambda may go. The delays last 1 s and the predicates never let go, but the
// first two waits end with a single frame, so callers cancel before stepping.
std::vector<WaitCase> EveryWait() {
    return {
        {"next frame",
         [](ManualFrameScheduler& s, CancellationToken t) -> Task<> {
             co_await NextFrame(s, std::move(t));
         }},
        {"end of frame",
         [](ManualFrameScheduler& s, CancellationToken t) -> Task<> {
             co_await EndOfFrame(s, std::move(t));
         }},
        {"scaled delay",
         [](ManualFrameScheduler& s, CancellationToken t) -> Task<> {
             co_await Delay(s, 1s, std::move(t));
         }},
        {"unscaled delay",
         [](ManualFrameScheduler& s, CancellationToken t) -> Task<> {
             co_await Delay(s, 1s, std::move(t), TimeKind::Unscaled);
         }},
        {"wait until",
         [](ManualFrameScheduler& s, CancellationToken t) -> Task<> {
             co_await WaitUntil(
                 s, [] { return false; }, std::move(t));
         }},
        {"wait while",
         [](ManualFrameScheduler& s, CancellationToken t) -> Task<> {
             co_await WaitWhile(
                 s, [] { return true; }, std::move(t));
         }},
    };
}

// Runs `wait` inside a flow that records how it ended.
Task<> Record(Task<> wait, std::vector<std::string>& log) {
    // The task is a by-value parameter, so this flow's frame owns it while it waits. The log is a
    // reference and must outlive the flow.
    try {
        co_await wait;
        log.push_back("completed");
    } catch (const OperationCanceledException&) {
        log.push_back("canceled");
    }
}

}  // namespace

TEST(Awaiters, CancellingAWaitResumesTheFlowInsideCancelAndUnregistersTheWait) {
    for (const WaitCase& c : EveryWait()) {
        ManualFrameScheduler scheduler;
        CancellationTokenSource source;
        std::vector<std::string> log;
        Task<> flow = Record(c.wait(scheduler, source.Token()), log);
        EXPECT_TRUE(log.empty()) << c.name;
        // Registered after the wait, and callbacks run in registration order. "canceled" ahead of
        // "cancel returned" thus shows that the flow resumed within the wait's own callback.
        auto marker = source.Token().Register([&] { log.push_back("cancel returned"); });
        source.Cancel();
        EXPECT_EQ(log, (std::vector<std::string>{"canceled", "cancel returned"})) << c.name;
        // A delay's timer has to be withdrawn together with the wait, or it would later fire for a
        // flow that has moved on.
        EXPECT_EQ(scheduler.PendingTimerCount(), 0u) << c.name;
        // Runs past the 1 s delays, so a timer or poll left behind would have its chance to resume
        // the flow again.
        scheduler.AdvanceMilliseconds(2000);  // nothing left to fire or poll
        EXPECT_EQ(log.size(), 2u) << c.name;
        EXPECT_TRUE(flow.IsCompleted()) << c.name;
    }
}

TEST(Awaiters, AWaitOnAnAlreadyCancelledTokenThrowsWithoutWaiting) {
    for (const WaitCase& c : EveryWait()) {
        ManualFrameScheduler scheduler;
        CancellationTokenSource source;
        source.Cancel();
        std::vector<std::string> log;
        Task<> flow = Record(c.wait(scheduler, source.Token()), log);
        // No frame has been stepped: the wait ended within the co_await, before it could leave a
        // timer behind.
        EXPECT_EQ(log, (std::vector<std::string>{"canceled"})) << c.name;
        EXPECT_EQ(scheduler.PendingTimerCount(), 0u) << c.name;
    }
}

TEST(Awaiters, AWaitThatEndsNormallyIsNoLongerCancelled) {
    ManualFrameScheduler scheduler;
    CancellationTokenSource source;
    std::vector<std::string> log;
    // The lambda is a temporary that is gone while the flow still waits, so it captures nothing
    // and gets the scheduler and token as parameters.
    Task<> flow = Record(
        [](ManualFrameScheduler& s, CancellationToken t) -> Task<> {
            co_await Delay(s, 16ms, t);
            co_await NextFrame(s);  // no token: the cancel below must not reach it
        }(scheduler, source.Token()),
        log);
    scheduler.StepFrame();
    // The delay ended in the frame before, and the flow now sits in NextFrame. A registration left
    // over from the delay would be called here and disturb a wait that has no token.
    source.Cancel();
    EXPECT_TRUE(log.empty());
    scheduler.StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"completed"}));
}

TEST(Awaiters, APredicateThatCancelsItsOwnWaitEndsItWithTheCancellation) {
    ManualFrameScheduler scheduler;
    CancellationTokenSource source;
    std::vector<std::string> log;
    Task<> flow = Record(
        [](ManualFrameScheduler& s, CancellationTokenSource& cancel) -> Task<> {
            int calls = 0;
            co_await WaitUntil(
                s,
                [&] {
                    // The first call comes from the co_await, the second from the poll in frame 1,
                    // so the cancel arrives while the scheduler is running this very predicate.
                    // The false returned afterwards must not keep the wait alive.
                    if (++calls == 2) {
                        cancel.Cancel();
                    }
                    return false;
                },
                cancel.Token());
        }(scheduler, source),
        log);
    scheduler.StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"canceled"}));
    // One more frame shows that the cancelled predicate is neither polled nor its flow resumed
    // again.
    scheduler.StepFrame();
    EXPECT_EQ(log.size(), 1u);
}

// The predicate runs first inside the co_await itself, before the flow has
// suspended: a cancel from there must end the wait without resuming the flow
// under the wait's feet, also when the flow then ends and frees its frame.
TEST(Awaiters, APredicateThatCancelsItsTokenOnItsFirstTestEndsTheWaitAtOnce) {
    ManualFrameScheduler scheduler;
    CancellationTokenSource source;
    // Owned outside the flow but reset by the flow itself, so the frame loses its owner while it
    // is still running.
    std::optional<Task<>> holder;
    std::vector<std::string> log;
    auto flow = [](ManualFrameScheduler& s, CancellationTokenSource& cancel,
                   std::optional<Task<>>& owner, std::vector<std::string>& out) -> Task<> {
        // Suspends first so that `holder` is filled before the flow goes on. A flow that ran
        // straight through would reset the holder before emplace had stored the task.
        co_await NextFrame(s);
        try {
            co_await WaitUntil(
                s,
                [&cancel] {
                    cancel.Cancel();
                    return false;
                },
                cancel.Token());
            out.push_back("completed");
        } catch (const OperationCanceledException&) {
            out.push_back("canceled");
        }
        owner.reset();  // the flow's owner lets go: the frame is freed when it ends
    };
    holder.emplace(flow(scheduler, source, holder, log));
    scheduler.StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"canceled"}));
    EXPECT_FALSE(holder.has_value());
    // Further frames would poll the freed frame if the wait were still registered.
    scheduler.AdvanceMilliseconds(48);
    EXPECT_EQ(log.size(), 1u);
}

namespace {

// A flow nobody awaits (as a use case starts one from a handler), holding
// `held` in its frame while it waits.
Task<> Detached(Task<> wait, std::shared_ptr<int> held, std::vector<std::string>& log) {
    // `held` is a parameter and so part of the coroutine's frame: the test sees the frame freed
    // when the pointer's last owner is gone. Reading it after the wait also shows that the frame
    // was still alive on resumption.
    try {
        co_await wait;
        log.push_back("completed");
    } catch (const OperationCanceledException&) {
        log.push_back("canceled " + std::to_string(*held));
    }
}

}  // namespace

TEST(Awaiters, EndingTheSchedulersWaitsEndsEveryWaitAndEveryLaterOneSoTheirFramesAreFreed) {
    for (const WaitCase& c : EveryWait()) {
        ManualFrameScheduler scheduler;
        std::vector<std::string> log;
        auto held = std::make_shared<int>(1);
        // The strong pointer is moved into the flow below, which leaves the flow's frame as its
        // sole owner; this weak one then expires exactly when the frame is freed.
        const std::weak_ptr<int> watched = held;
        // No token: only the scheduler can end these.
        Detached(c.wait(scheduler, {}), std::move(held), log).Forget();
        int timerRuns = 0;
        // A plain timer is not a wait. It must survive CancelWaits and run once within the 100 ms
        // stepped below.
        scheduler.ScheduleAfter(50ms, TimeKind::Unscaled, [&] { ++timerRuns; });

        scheduler.CancelWaits();
        EXPECT_EQ(log, (std::vector<std::string>{"canceled 1"})) << c.name;
        EXPECT_TRUE(watched.expired()) << c.name << ": the flow's frame was not freed";
        // A wait begun afterwards ends at once; a plain timer still runs.
        Detached(c.wait(scheduler, {}), std::make_shared<int>(2), log).Forget();
        // Logged without a frame in between: the scheduler stays closed to waits after
        // CancelWaits, so a flow begun late cannot hang on it.
        EXPECT_EQ(log.back(), "canceled 2") << c.name;
        scheduler.AdvanceMilliseconds(100);
        EXPECT_EQ(timerRuns, 1) << c.name;
        EXPECT_EQ(log.size(), 2u) << c.name;
    }
}

TEST(Awaiters, AWaitEndedByItsTokenIsNotEndedAgainByTheScheduler) {
    ManualFrameScheduler scheduler;
    CancellationTokenSource source;
    std::vector<std::string> log;
    // AsTask turns the bare awaiter into the task that Record takes.
    Task<> flow = Record(vt::tasks::AsTask(Delay(scheduler, 1s, source.Token())), log);
    source.Cancel();
    // The wait ended by its token must have left the scheduler's list, or this call would resume a
    // flow that has already finished.
    scheduler.CancelWaits();
    EXPECT_EQ(log, (std::vector<std::string>{"canceled"}));
    EXPECT_TRUE(flow.IsCompleted());
}

/*
 * Checks the life of a coroutine Task: eager start, suspension, resumption, outcome and what
 * happens when its owner lets go. Most tests hold a flow at a TaskCompletionSource, complete that
 * source, and look at the effects straight away, because the flow resumes inside the completing
 * call. A task can be awaited once. Failures and cancellations that no flow awaits go to the log,
 * which a Capture counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"
#include "tasks/TaskCompletionSource.hpp"
#include "tasks/TaskExceptions.hpp"

using vt::log::Capture;
using vt::log::Severity;
using vt::tasks::CompletedTask;
using vt::tasks::FromException;
using vt::tasks::FromResult;
using vt::tasks::ManualFrameScheduler;
using vt::tasks::NextFrame;
using vt::tasks::OperationCanceledException;
using vt::tasks::Task;
using vt::tasks::TaskCompletionSource;

namespace {

Task<int> Doubled(Task<int> inner) {
    // An exception from the inner task passes through here to whoever awaits this one, since
    // nothing catches it.
    co_return 2 * co_await inner;
}

Task<> Steps(ManualFrameScheduler& scheduler, std::vector<std::string>& steps) {
    steps.push_back("start");
    // Both tasks are already finished, so the flow does not suspend and "inline 42" (2 * 21) is
    // logged before the caller gets its Task back.
    const int value = co_await Doubled(FromResult(21));
    steps.push_back("inline " + std::to_string(value));
    // The first real wait: control returns to the caller here, and the rest runs in the next
    // StepFrame.
    co_await NextFrame(scheduler);
    steps.push_back("frame " + std::to_string(scheduler.FrameCount()));
}

}  // namespace

TEST(Task, StartsEagerlyAndRunsUntilItsFirstWaitThatIsNotComplete) {
    ManualFrameScheduler scheduler;
    std::vector<std::string> steps;
    Task<> task = Steps(scheduler, steps);
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "inline 42"}));
    EXPECT_FALSE(task.IsCompleted());
    scheduler.StepFrame();
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "inline 42", "frame 1"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST(Task, AwaitingAFinishedTaskContinuesInlineAndAPendingOneWhenItFinishes) {
    TaskCompletionSource<int> source;
    std::vector<int> seen;
    // The closure owns the captured references, so it must live until the flow has ended. The two
    // tasks are moved into the coroutine frame as parameters.
    auto awaitBoth = [&](Task<int> finished, Task<int> pending) -> Task<> {
        seen.push_back(co_await finished);
        seen.push_back(co_await pending);
    };
    Task<> task = awaitBoth(FromResult(1), source.Task());
    EXPECT_EQ(seen, (std::vector<int>{1}));
    source.SetResult(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));  // resumed inside SetResult
    EXPECT_TRUE(task.IsCompleted());
}

TEST(Task, TheOutcomeOfTheBodyReachesTheAwaiter) {
    struct Case {
        const char* name;
        std::function<Task<int>()> start;
        const char* expected;  // the value as text, or the exception's type
    };
    const std::vector<Case> cases = {
        {"value", [] { return FromResult(7); }, "7"},
        {"exception before the first wait",
         [] { return FromException<int>(std::make_exception_ptr(std::runtime_error("x"))); },
         "runtime_error"},
        {"cancellation",
         [] { return FromException<int>(std::make_exception_ptr(OperationCanceledException())); },
         "canceled"},
    };
    for (const Case& c : cases) {
        TaskCompletionSource<> gate;
        std::string outcome;
        auto awaiter = [&]() -> Task<> {
            co_await gate.Task();  // so the inner task is awaited from a resumed flow
            try {
                outcome = std::to_string(co_await c.start());
            } catch (const OperationCanceledException&) {
                outcome = "canceled";
            } catch (const std::runtime_error&) {
                outcome = "runtime_error";
            }
        };
        Task<> task = awaiter();
        // Runs the rest of the awaiter, including the inner task and the catch clauses, before it
        // returns, so the outcome is ready on the next line.
        gate.SetResult();
        EXPECT_EQ(outcome, c.expected) << c.name;
        EXPECT_TRUE(task.IsCompleted()) << c.name;
    }
}

TEST(Task, ResultGivesTheOutcomeOfAFinishedTaskOnly) {
    TaskCompletionSource<int> source;
    Task<int> pending = source.Task();
    // Result does not wait: on an unfinished task it throws logic_error and leaves the task
    // usable, as the value read below shows.
    EXPECT_THROW(pending.Result(), std::logic_error);
    source.SetResult(5);
    EXPECT_TRUE(pending.IsCompleted());
    EXPECT_EQ(pending.Result(), 5);

    Task<> failed = FromException(std::make_exception_ptr(OperationCanceledException()));
    EXPECT_TRUE(failed.IsFaulted());
    // A cancelled task counts as faulted too, so code that treats the two differently must ask
    // IsCanceled first.
    EXPECT_TRUE(failed.IsCanceled());
    EXPECT_THROW(failed.Result(), OperationCanceledException);
    EXPECT_FALSE(CompletedTask().IsFaulted());
}

// A use case starts a reaction without awaiting it and may be disposed before
// the reaction ends: the reaction must still run to its end.
TEST(Task, DestroyingAnUnfinishedTaskLetsTheOperationRunToItsEndAndFreeItself) {
    TaskCompletionSource<> gate;
    auto reachedEnd = std::make_shared<bool>(false);
    // Captures nothing and takes what it needs by value, so the frame owns everything that it uses
    // after the wait.
    auto reaction = [](Task<> wait, std::shared_ptr<bool> done) -> Task<> {
        co_await wait;
        *done = true;
    };
    {
        Task<> task = reaction(gate.Task(), reachedEnd);
        EXPECT_FALSE(task.IsCompleted());
    }
    // Destroying the Task did not push the flow past its wait; only the gate does that.
    EXPECT_FALSE(*reachedEnd);
    gate.SetResult();
    EXPECT_TRUE(*reachedEnd);
    EXPECT_EQ(reachedEnd.use_count(), 1);  // the frame (holding a copy) is gone
}

TEST(Task, AnAwaiterStillGetsTheResultWhenTheTaskObjectItAwaitsIsDestroyedMeanwhile) {
    TaskCompletionSource<int> source;
    // Held by pointer so that it can be destroyed while the awaiter is suspended on it. The value
    // must then reach the awaiter without going through this object.
    auto owned = std::make_unique<Task<int>>(source.Task());
    int seen = 0;
    auto awaiter = [&]() -> Task<> { seen = co_await *owned; };
    Task<> task = awaiter();
    owned.reset();
    source.SetResult(9);
    EXPECT_EQ(seen, 9);
    EXPECT_TRUE(task.IsCompleted());
}

TEST(Task, WhatEscapesATaskNobodyAwaitsIsLogged) {
    // One way for a source to finish paired with one way to let the task go, and how many log
    // entries of the given severity must follow.
    struct Case {
        const char* name;
        std::function<void(TaskCompletionSource<>&)> finish;
        std::function<void(Task<>&)> drop;  // how the task is let go
        Severity severity;
        int count;
    };
    auto fail = [](TaskCompletionSource<>& source) {
        source.SetException(std::make_exception_ptr(std::runtime_error("disk full")));
    };
    auto cancel = [](TaskCompletionSource<>& source) { source.SetCanceled(); };
    auto succeed = [](TaskCompletionSource<>& source) { source.SetResult(); };
    auto forget = [](Task<>& task) { task.Forget(); };
    // Assigning an empty task destroys the one held before, with no call to Forget.
    auto destroy = [](Task<>& task) { task = Task<>(); };
    auto await = [](Task<>& task) {
        // The lambda is a temporary that dies at the end of this statement, so the task is passed
        // as a parameter and not captured. The wrapper swallows the failure and ends normally, so
        // its own Forget logs nothing.
        [](Task<> inner) -> Task<> {
            try {
                co_await inner;
            } catch (...) {
            }
        }(std::move(task))
                                .Forget();
    };
    const std::vector<Case> cases = {
        {"failure after Forget", fail, forget, Severity::Error, 1},
        {"failure after the task was destroyed", fail, destroy, Severity::Error, 1},
        {"cancellation after Forget", cancel, forget, Severity::Info, 1},
        {"success after Forget", succeed, forget, Severity::Error, 0},
        {"failure of an awaited task", fail, await, Severity::Error, 0},
    };
    for (const Case& c : cases) {
        // The outcome may exist before the task is let go or only afterwards, and both orders must
        // log the same number of entries.
        for (const bool finishFirst : {false, true}) {
            // A new capture for each pass keeps entries of earlier cases out of the count.
            Capture capture;
            TaskCompletionSource<> source;
            // Wrapped in a coroutine so that the failure escapes from a task body. The source's
            // own task is awaited in there and so must not add a second entry.
            Task<> task = [](Task<> inner) -> Task<> { co_await inner; }(source.Task());
            if (finishFirst) {
                c.finish(source);
                c.drop(task);
            } else {
                c.drop(task);
                c.finish(source);
            }
            EXPECT_EQ(capture.Count(c.severity), c.count) << c.name << " first " << finishFirst;
            if (c.count > 0 && c.severity == Severity::Error) {
                EXPECT_EQ(capture.Count(Severity::Error, "disk full"), 1) << c.name;
            }
        }
    }
}

// Misuse throws in every build, the optimised one included, instead of leaving
// a flow that nobody will ever resume.
TEST(Task, AwaitingTwiceOrAwaitingNothingFailsLoudly) {
    struct Case {
        const char* name;
        std::function<Task<>(TaskCompletionSource<int>&, Task<int>&)> misuse;
    };
    // Takes the task by reference, so the caller still holds it and can await it a second time.
    auto awaitIt = [](Task<int>& task) -> Task<int> { co_return co_await task; };
    const std::vector<Case> cases = {
        {"an empty task",
         [](TaskCompletionSource<int>&, Task<int>&) -> Task<> {
             Task<int> empty;
             co_await empty;
         }},
        {"a task another flow already awaits",
         [awaitIt](TaskCompletionSource<int>&, Task<int>& shared) -> Task<> {
             // Suspends as the first awaiter, so the next await is the one that throws. The
             // exception destroys this Task, but its coroutine stays suspended until the source
             // completes.
             Task<int> first = awaitIt(shared);
             co_await shared;
         }},
        {"a finished task whose result was taken",
         [](TaskCompletionSource<int>& source, Task<int>& shared) -> Task<> {
             // Completed first, so neither await suspends: the first takes the value 1 and the
             // second finds it gone.
             source.SetResult(1);
             co_await shared;
             co_await shared;
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TaskCompletionSource<int> source;
        Task<int> shared = source.Task();
        Task<> flow = test.misuse(source, shared);
        // The misuse has to end the flow at once with an exception. A flow left suspended would
        // not be completed here, and the assertion stops the test before Result is asked for.
        ASSERT_TRUE(flow.IsCompleted());
        EXPECT_THROW(flow.Result(), std::logic_error);
        // Resumes the flow left waiting in the second case. In the third the source is already
        // complete and this call is ignored.
        source.SetResult(2);  // the first awaiter, if any, still gets its answer
    }

    // A task without a value follows the same rule: the second await throws although there is no
    // result to run out of.
    Task<> nothing = CompletedTask();
    auto twice = [](Task<>& task) -> Task<> {
        co_await task;
        co_await task;
    };
    Task<> flow = twice(nothing);
    EXPECT_THROW(flow.Result(), std::logic_error);
}

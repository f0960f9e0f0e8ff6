/*
 * Checks how a TaskCompletionSource finishes the tasks it hands out. Coroutines await those tasks
 * and write their outcome to a log or a flag, and the test then completes the source by hand.
 * Waiters resume inside the completing call, so results can be checked on the next line without a
 * scheduler. Copies of a source share one completion, and losing the last copy counts as
 * cancellation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tasks/Task.hpp"
#include "tasks/TaskCompletionSource.hpp"
#include "tasks/TaskExceptions.hpp"

using vt::tasks::OperationCanceledException;
using vt::tasks::Task;
using vt::tasks::TaskCompletionSource;

namespace {

// How an awaited Task<int> ended, as text.
Task<> Describe(Task<int> task, std::vector<std::string>& log, std::string name) {
    // The task and the name are parameters by value and so live in the coroutine frame across the
    // wait. The log is a reference and must outlive the flow.
    try {
        log.push_back(name + " " + std::to_string(co_await task));
    } catch (const OperationCanceledException&) {
        log.push_back(name + " canceled");
    } catch (const std::exception& error) {
        log.push_back(name + " " + error.what());
    }
}

}  // namespace

TEST(TaskCompletionSource, TheFirstCompletionResumesEveryWaiterInsideTheCallInOrder) {
    struct Case {
        const char* name;
        std::function<bool(TaskCompletionSource<int>&)> complete;
        const char* outcome;
    };
    const std::vector<Case> cases = {
        {"result", [](auto& source) { return source.SetResult(4); }, "4"},
        {"exception",
         [](auto& source) {
             return source.SetException(std::make_exception_ptr(std::runtime_error("offline")));
         },
         "offline"},
        {"canceled", [](auto& source) { return source.SetCanceled(); }, "canceled"},
    };
    for (const Case& c : cases) {
        TaskCompletionSource<int> source;
        std::vector<std::string> log;
        // Both flows suspend at once on separate tasks of one source, so the log stays empty until
        // the source completes.
        Task<> first = Describe(source.Task(), log, "first");
        Task<> second = Describe(source.Task(), log, "second");
        EXPECT_FALSE(source.IsCompleted());
        EXPECT_TRUE(c.complete(source)) << c.name;
        const std::string outcome = c.outcome;
        EXPECT_EQ(log, (std::vector<std::string>{"first " + outcome, "second " + outcome}))
            << c.name;

        // Later completions are ignored; a task asked for afterwards is done at once.
        EXPECT_FALSE(source.SetResult(5)) << c.name;
        EXPECT_FALSE(source.SetCanceled()) << c.name;
        Task<> late = Describe(source.Task(), log, "late");
        EXPECT_EQ(log.back(), "late " + outcome) << c.name;
    }
}

TEST(TaskCompletionSource, CopiesCompleteTheSameTaskAndAVoidSourceWorksAlike) {
    TaskCompletionSource<> source;
    TaskCompletionSource<> copy = source;
    bool resumed = false;
    // Captures live in the closure and not in the coroutine frame, so the closure is kept in a
    // local that outlasts the suspended flow.
    auto flow = [&]() -> Task<> {
        co_await source.Task();
        resumed = true;
    };
    Task<> task = flow();
    EXPECT_TRUE(copy.SetResult());
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(source.IsCompleted());
    EXPECT_FALSE(source.SetResult());
}

TEST(TaskCompletionSource, AMoveOnlyResultGoesToTheFirstTaskAwaitedAfterCompletion) {
    TaskCompletionSource<std::unique_ptr<int>> source;
    Task<std::unique_ptr<int>> task = source.Task();
    source.SetResult(std::make_unique<int>(3));
    // The result is moved out here. A task asked for afterwards finds nothing left to take, so its
    // Result throws logic_error.
    EXPECT_EQ(*task.Result(), 3);
    EXPECT_THROW(source.Task().Result(), std::logic_error);
}

// A fake destroyed with a request still open must not leave its caller waiting
// for ever (nor leak the caller's frame).
TEST(TaskCompletionSource, DestroyingTheLastCopyUncompletedCancelsTheWaiters) {
    std::vector<std::string> log;
    std::optional<Task<>> flow;
    {
        // Held in an optional so that this copy can be destroyed early. The other one dies at the
        // end of the block, and that is what cancels the flow.
        auto source = std::make_optional<TaskCompletionSource<int>>();
        TaskCompletionSource<int> copy = *source;
        flow = Describe(source->Task(), log, "flow");
        source.reset();
        EXPECT_TRUE(log.empty());  // a copy still lives
    }
    EXPECT_EQ(log, (std::vector<std::string>{"flow canceled"}));
    EXPECT_TRUE(flow->IsCompleted());
}

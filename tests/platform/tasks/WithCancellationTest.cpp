/*
 * Awaits work through WithCancellation and checks whether the result, the error or the
 * cancellation gets through. Work is a TaskCompletionSource and the token comes from a
 * CancellationTokenSource, so a test decides the order of the two events by the order of its
 * calls. Flow turns the ending into a line of text in a log, which is compared right after each
 * call because continuations run inside SetResult and Cancel.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "log/Log.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"
#include "tasks/TaskCompletionSource.hpp"
#include "tasks/TaskExceptions.hpp"
#include "tasks/WithCancellation.hpp"

using vt::log::Capture;
using vt::log::Severity;
using vt::tasks::CancellationToken;
using vt::tasks::CancellationTokenSource;
using vt::tasks::FromResult;
using vt::tasks::OperationCanceledException;
using vt::tasks::Task;
using vt::tasks::TaskCompletionSource;
using vt::tasks::WithCancellation;

namespace {

// A flow that writes down how it ended, as an event runner's clean-up would.
Task<> Flow(Task<int> work, CancellationToken token, std::vector<std::string>& log) {
    // Only a cancellation is caught; another exception would leave through the returned task and
    // add no line. The log is held by reference, so it must outlive the flow.
    try {
        const int value = co_await WithCancellation(std::move(work), std::move(token));
        log.push_back("result " + std::to_string(value));
    } catch (const OperationCanceledException&) {
        log.push_back("cancelled");
    }
}

}  // namespace

TEST(WithCancellation, GivesTheResultWhenTheTaskFinishesFirst) {
    TaskCompletionSource<int> work;
    CancellationTokenSource source;
    std::vector<std::string> log;
    auto flow = Flow(work.Task(), source.Token(), log);
    EXPECT_TRUE(log.empty());
    // The flow resumes within this call, so its line is there before the cancel below and has to
    // stay the only one.
    work.SetResult(7);
    EXPECT_EQ(log, std::vector<std::string>{"result 7"});
    source.Cancel();  // too late to matter
    EXPECT_EQ(log, std::vector<std::string>{"result 7"});
    EXPECT_TRUE(flow.IsCompleted());
}

TEST(WithCancellation, CancelResumesTheFlowBeforeCancelReturnsAndTheWorkRunsOn) {
    TaskCompletionSource<int> work;
    CancellationTokenSource source;
    std::vector<std::string> log;
    auto flow = Flow(work.Task(), source.Token(), log);
    source.Cancel();
    EXPECT_EQ(log, std::vector<std::string>{"cancelled"});
    EXPECT_TRUE(flow.IsCompleted());
    // The abandoned work may still finish (or fail) later without reaching the flow.
    Capture capture;
    // The cancel ended the waiting, not the work, so the source still accepts an outcome.
    work.SetException(std::make_exception_ptr(std::runtime_error("late failure")));
    EXPECT_EQ(log, std::vector<std::string>{"cancelled"});
    EXPECT_EQ(capture.Count(Severity::Error, "late failure"), 1);
}

TEST(WithCancellation, AlreadyCancelledTokenFailsAtOnceUnlessTheTaskIsDone) {
    CancellationTokenSource source;
    source.Cancel();
    std::vector<std::string> log;
    TaskCompletionSource<int> pending;
    // Both flows run to their end within the call. The pending task loses to the cancelled token,
    // while the finished one still delivers its 3, so a completed result ranks above a
    // cancellation.
    auto first = Flow(pending.Task(), source.Token(), log);
    auto second = Flow(FromResult(3), source.Token(), log);
    EXPECT_EQ(log, (std::vector<std::string>{"cancelled", "result 3"}));
}

TEST(WithCancellation, ErrorsOfTheTaskReachTheFlowAndATokenWithoutSourceNeverCancels) {
    TaskCompletionSource<int> work;
    // Here the task is awaited without Flow, so the original exception type can be checked on
    // Result.
    auto awaited = WithCancellation(work.Task(), CancellationToken::None());
    work.SetException(std::make_exception_ptr(std::runtime_error("broken")));
    ASSERT_TRUE(awaited.IsCompleted());
    EXPECT_THROW(awaited.Result(), std::runtime_error);

    // A task without a value goes through the same path; all Result can show is that it does not
    // throw.
    TaskCompletionSource<> voidWork;
    CancellationTokenSource source;
    auto voidAwaited = WithCancellation(voidWork.Task(), source.Token());
    voidWork.SetResult();
    ASSERT_TRUE(voidAwaited.IsCompleted());
    EXPECT_NO_THROW(voidAwaited.Result());
}

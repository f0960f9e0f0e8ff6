/*
 * Tests the retry loop around an HTTP client with a scripted fake client and a manual clock, so
 * waits of many seconds pass without real time. Each attempt takes the next answer from a queue,
 * and the fake client records the calls with their times. The tests then compare the number of
 * calls, the gaps between them and the final result with the policy. The pure helpers for delays,
 * Retry-After values and URLs are checked directly with tables.
 */
#include "http/SendWithRetry.hpp"

#include <gtest/gtest.h>

#include <deque>

#include "http/TransportError.hpp"
#include "http/Url.hpp"
#include "support/net/FakeHttpClient.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::http {
namespace {

using namespace std::chrono_literals;
using testing::FakeAnswer;
using testing::FakeHttpClient;
using testing::JsonResponse;

Response Status(int status, std::vector<Header> headers = {}) {
    return JsonResponse(status, "{}", std::move(headers));
}

// The script below captures this object's address, so a RetryWorld must stay where it was built.
struct RetryWorld {
    tasks::ManualFrameScheduler scheduler;
    FakeHttpClient client{scheduler};
    std::deque<FakeAnswer> answers;

    RetryWorld() {
        client.Script = [this](const Request&) -> FakeAnswer {
            // An empty queue answers 200, so an attempt too many doesn't fail by itself; the call
            // counts are what reveal it.
            if (answers.empty()) {
                return Status(200);
            }
            // Copied before the pop, which destroys the front element.
            FakeAnswer next = answers.front();
            answers.pop_front();
            return next;
        };
    }

    tasks::Task<Response> Send(RetryPolicy policy) {
        Request request;
        request.url = "https://example.test/x";
        // A fixed random value in the middle of the range leaves the delays unchanged, so the
        // tests can expect exact back-off times.
        return SendWithRetryAsync(client, scheduler, request, std::move(policy), {},
                                  [] { return 0.5; });
    }
    // Runs frames until the task ends; the longest wait here is a minute.
    template <typename T>
    void Finish(const tasks::Task<T>& task) {
        // 10,000 frames of 16 ms are 160 s on the manual clock, well over the longest wait. The
        // bound turns a task that never ends into a failure.
        for (int i = 0; i < 10'000 && !task.IsCompleted(); ++i) {
            scheduler.StepFrame(16ms);
        }
        // A failed ASSERT leaves only this method; the calling test goes on.
        ASSERT_TRUE(task.IsCompleted());
    }
};

TEST(SendWithRetry, AttemptsNeverExceedThePolicyAndOnlyRetryableAnswersAreRetried) {
    RetryPolicy fiveXx;
    fiveXx.maxAttempts = 3;
    fiveXx.on5xx = true;
    // A copy, so this policy retries 5xx answers as well as 429.
    RetryPolicy fourXx = fiveXx;
    fourXx.maxAttempts = 4;
    fourXx.on429 = true;
    // When the attempts run out, the last answer is returned, not thrown: six queued 503s with
    // maxAttempts 4 give four calls and a final 503. The default policy makes a single attempt.
    const struct {
        const char* name;
        std::vector<int> statuses;
        RetryPolicy policy;
        std::size_t calls;
        int final;
    } cases[] = {
        {"503,503,200", {503, 503, 200}, fiveXx, 3, 200},
        {"400 is final", {400, 200}, fiveXx, 1, 400},
        {"every answer 503", {503, 503, 503, 503, 503, 503}, fourXx, 4, 503},
        {"429 without on429", {429, 200}, fiveXx, 1, 429},
        {"429 with on429", {429, 200}, fourXx, 2, 200},
        {"one attempt", {503, 200}, RetryPolicy{}, 1, 503},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RetryWorld world;
        for (const int status : c.statuses) {
            world.answers.push_back(Status(status));
        }
        auto task = world.Send(c.policy);
        world.Finish(task);
        EXPECT_EQ(world.client.CallCount(), c.calls);
        EXPECT_EQ(task.Result().status, c.final);
    }
}

TEST(SendWithRetry, BacksOffOnTheUnscaledClockAndDoubles) {
    RetryWorld world;
    world.scheduler.SetTimeScale(0);  // a paused game must not stop the retries
    RetryPolicy policy;
    policy.maxAttempts = 4;
    policy.on5xx = true;
    world.answers = {Status(500), Status(500), Status(500), Status(200)};
    auto task = world.Send(policy);
    world.Finish(task);
    ASSERT_EQ(world.client.CallCount(), 4u);
    const auto& calls = world.client.Calls();
    // Jitter 0.5 gives the plain delays: 1 s, 2 s, 4 s, each reached within a frame.
    const tasks::Duration expected[] = {1s, 2s, 4s};
    // A wait can end only on a frame, so a gap may exceed its delay by up to one 16 ms step: 1 s
    // lies between frame 62 (992 ms) and frame 63 (1008 ms).
    for (std::size_t i = 1; i < calls.size(); ++i) {
        const tasks::Duration gap = calls[i].at - calls[i - 1].at;
        EXPECT_GE(gap, expected[i - 1]);
        EXPECT_LT(gap, expected[i - 1] + 17ms);
    }
}

TEST(SendWithRetry, RetryAfterReplacesTheBackoffAndALongOneEndsTheRetries) {
    RetryPolicy policy;
    policy.maxAttempts = 3;
    policy.on429 = true;
    policy.on5xx = true;
    {
        RetryWorld world;
        world.answers = {Status(429, {{"Retry-After", "2"}}), Status(200)};
        auto task = world.Send(policy);
        world.Finish(task);
        ASSERT_EQ(world.client.CallCount(), 2u);
        // The first back-off would be about 1 s, so a gap of at least 2 s shows that the header
        // was used.
        EXPECT_GE(world.client.Calls()[1].at - world.client.Calls()[0].at, 2s);
        EXPECT_EQ(task.Result().status, 200);
    }
    {
        RetryWorld world;
        // The lower-case name must be recognised too. If it were missed, the 503 would be retried
        // after the normal back-off and the second call would return 200.
        world.answers = {Status(503, {{"retry-after", "61"}}), Status(200)};
        auto task = world.Send(policy);
        world.Finish(task);
        // A wait of 61 s is too long, so the 503 is returned at once although two attempts remain.
        EXPECT_EQ(world.client.CallCount(), 1u);
        EXPECT_EQ(task.Result().status, 503);
    }
}

TEST(SendWithRetry, TransportErrorsAreRetriedOnlyWhenAskedAndTheLastIsThrown) {
    for (const bool onTransport : {false, true}) {
        SCOPED_TRACE(onTransport);
        RetryWorld world;
        // Three different kinds, so the one thrown tells which attempt it came from: Refused
        // without retries, Dropped after three. The 200 behind them must stay unused.
        world.answers = {Failure::Refused, Failure::Timeout, Failure::Dropped, Status(200)};
        RetryPolicy policy;
        policy.maxAttempts = 3;
        policy.onTransport = onTransport;
        auto task = world.Send(policy);
        world.Finish(task);
        EXPECT_EQ(world.client.CallCount(), onTransport ? 3u : 1u);
        try {
            (void)task.Result();
            ADD_FAILURE() << "no error";
        } catch (const TransportError& error) {
            EXPECT_EQ(error.Kind(), onTransport ? Failure::Dropped : Failure::Refused);
        }
    }
}

TEST(SendWithRetry, CancellingAWaitEndsTheFlowInsideCancel) {
    RetryWorld world;
    world.answers = {Status(503), Status(200)};
    RetryPolicy policy;
    policy.maxAttempts = 2;
    policy.on5xx = true;
    tasks::CancellationTokenSource source;
    Request request;
    request.url = "https://example.test/x";
    auto task = SendWithRetryAsync(world.client, world.scheduler, request, policy, source.Token());
    // One frame is enough to get the 503 and enter the wait before the second attempt.
    world.scheduler.StepFrame();
    ASSERT_FALSE(task.IsCompleted());
    source.Cancel();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
    // The second request was never sent, although its answer was ready.
    EXPECT_EQ(world.client.CallCount(), 1u);
}

TEST(SendWithRetry, BackoffStaysInsideItsJitterAndCap) {
    RetryPolicy policy;
    policy.firstDelay = 1s;
    policy.maxDelay = 16s;
    // The delay doubles from firstDelay and stops at maxDelay: retry 5 gives 1 s * 16 = 16 s, and
    // retry 9 stays there. The random value then scales it from 0.8 to 1.2. This happens after the
    // cap, so 16 s can become 19.2 s.
    const struct {
        int retry;
        double random;
        tasks::Duration expected;
    } cases[] = {
        {1, 0.5, 1s},          {2, 0.5, 2s},         {5, 0.5, 16s}, {9, 0.5, 16s},
        {1, 0.0, 800ms},       {1, 1.0, 1200ms},     {5, 1.0, 19'200ms},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BackoffDelay(policy, c.retry, c.random), c.expected) << c.retry << " " << c.random;
    }
}

TEST(SendWithRetry, RetryAfterIsReadAsSecondsOrAnHttpDate) {
    // The clock is passed in, which makes the date cases exact: 22:13:50 is 30 s ahead.
    const auto now = std::chrono::system_clock::from_time_t(1'700'000'000);  // Tue, 14 Nov 2023 22:13:20 GMT
    EXPECT_EQ(ParseRetryAfter("2", now), tasks::Duration(2s));
    EXPECT_EQ(ParseRetryAfter(" 120 ", now), tasks::Duration(120s));
    EXPECT_EQ(ParseRetryAfter("Tue, 14 Nov 2023 22:13:50 GMT", now), tasks::Duration(30s));
    // A date in the past means no wait, not a negative one.
    EXPECT_EQ(ParseRetryAfter("Tue, 14 Nov 2023 22:00:00 GMT", now), tasks::Duration(0s));
    // Unreadable text gives an empty result, which callers can tell apart from a wait of zero.
    EXPECT_EQ(ParseRetryAfter("soon", now), std::nullopt);
    EXPECT_EQ(ParseRetryAfter("-3", now), std::nullopt);
    EXPECT_EQ(ParseRetryAfter("", now), std::nullopt);
}

TEST(Url, PlainHttpIsAllowedToLoopbackOnly) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.com/a", true},
        {"http://127.0.0.1:8931/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:80/x", true},
        {"http://example.com/x", false},
        {"http://127.0.0.2/x", false},
        {"http://localhost.example.com/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsAllowedUrl(c.url), c.allowed) << c.url;
    }
    // The slash is encoded, so the result fits inside one path segment or query value. ü is two
    // bytes in UTF-8 and becomes two escapes.
    EXPECT_EQ(PercentEncode("a b/ü"), "a%20b%2F%C3%BC");
}

}  // namespace
}  // namespace vt::http

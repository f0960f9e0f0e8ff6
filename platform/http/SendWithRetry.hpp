#pragma once
// Retries of one request, only where a caller asks for them.
//
// Attempts never exceed `maxAttempts`. Between attempts the flow waits on the
// frame scheduler's unscaled clock: the backoff doubles from `firstDelay` up to
// `maxDelay`, with ±20 % jitter, unless a 429 or 503 brings a `Retry-After`
// (seconds or an HTTP date), which replaces it; one longer than `maxRetryAfter`
// ends the retries. The last outcome is returned or thrown as it is.

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include "http/IHttpClient.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::http {

struct RetryPolicy {
    int maxAttempts = 1;
    tasks::Duration firstDelay = std::chrono::seconds(1);
    tasks::Duration maxDelay = std::chrono::seconds(16);
    tasks::Duration maxRetryAfter = std::chrono::seconds(60);
    bool onTransport = false;
    bool on5xx = false;
    bool on429 = false;
    // An extra rule for answers worth another attempt (a service's error codes).
    std::function<bool(const Response&)> retryable;
};

// `random` answers numbers in [0, 1) for the jitter; empty: the process's own.
tasks::Task<Response> SendWithRetryAsync(IHttpClient& client, tasks::FrameScheduler& scheduler,
                                         Request request, RetryPolicy policy,
                                         tasks::CancellationToken token = {},
                                         std::function<double()> random = {});

// A Retry-After value as a wait from `now`: whole seconds, or an HTTP date (a
// date in the past waits 0). No value when it is neither.
std::optional<tasks::Duration> ParseRetryAfter(std::string_view value,
                                               std::chrono::system_clock::time_point now);

// The backoff before attempt `retry` + 1 (retry counts from 1), jitter applied.
tasks::Duration BackoffDelay(const RetryPolicy& policy, int retry, double random);

}  // namespace vt::http

/*
 * Sends a request through an IHttpClient until an outcome is accepted or the attempts run out,
 * waiting on the frame scheduler in between. Each round ends in a response or a kept
 * TransportError, and the policy decides whether that goes to the caller or earns another round.
 * The wait is the jittered backoff unless a 429 or 503 carries a readable Retry-After.
 */
#include "http/SendWithRetry.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <random>
#include <string>

#include "http/TransportError.hpp"
#include "tasks/Awaiters.hpp"

namespace vt::http {
namespace {

double ProcessRandom() {
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

// Asked only while another attempt is left. An empty `retryable` must be tested first, because
// calling an empty std::function throws.
bool WantsRetry(const RetryPolicy& policy, const Response& response) {
    if (policy.on5xx && response.status >= 500 && response.status <= 599) {
        return true;
    }
    if (policy.on429 && response.status == 429) {
        return true;
    }
    return policy.retryable && policy.retryable(response);
}

}  // namespace

std::optional<tasks::Duration> ParseRetryAfter(std::string_view value,
                                               std::chrono::system_clock::time_point now) {
    while (!value.empty() && value.front() == ' ') {
        value.remove_prefix(1);
    }
    while (!value.empty() && value.back() == ' ') {
        value.remove_suffix(1);
    }
    if (value.empty()) {
        return std::nullopt;
    }
    long long seconds = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // Seconds count only when the whole text is a number: "120" gives 120 s, while "120x" or a
    // date goes on to curl_getdate.
    if (error == std::errc() && end == value.data() + value.size()) {
        if (seconds < 0) {
            return std::nullopt;
        }
        return std::chrono::seconds(std::min(seconds, 365LL * 24 * 3600));
    }
    const std::time_t when = curl_getdate(std::string(value).c_str(), nullptr);
    if (when == -1) {
        return std::nullopt;
    }
    const auto wait = std::chrono::system_clock::from_time_t(when) - now;
    return std::max(tasks::Duration{0}, std::chrono::duration_cast<tasks::Duration>(wait));
}

tasks::Duration BackoffDelay(const RetryPolicy& policy, int retry, double random) {
    tasks::Duration delay = policy.firstDelay;
    // With 1 s and 16 s, retry 1 waits 1 s and retry 3 waits 4 s. Stopping at the cap also keeps a
    // large retry count from overflowing the duration.
    for (int i = 1; i < retry && delay < policy.maxDelay; ++i) {
        delay *= 2;
    }
    delay = std::min(delay, policy.maxDelay);
    // The factor runs from 0.8 to 1.2 and is applied after the cap, so a 16 s delay may last up to
    // 19.2 s.
    const double jitter = 0.8 + 0.4 * std::clamp(random, 0.0, 1.0);
    return tasks::Duration(static_cast<tasks::Duration::rep>(static_cast<double>(delay.count()) * jitter));
}

tasks::Task<Response> SendWithRetryAsync(IHttpClient& client, tasks::FrameScheduler& scheduler,
                                         Request request, RetryPolicy policy,
                                         tasks::CancellationToken token,
                                         std::function<double()> random) {
    const int attempts = std::max(1, policy.maxAttempts);
    for (int attempt = 1;; ++attempt) {
        std::optional<Response> response;
        // A catch handler may not contain co_await, so the error is kept here and judged after the
        // handler.
        std::exception_ptr failure;
        try {
            // Passed as a copy, because a later attempt needs the request whole.
            response = co_await client.SendAsync(request, token);
        } catch (const TransportError&) {
            failure = std::current_exception();
        }
        const bool last = attempt >= attempts;
        if (failure) {
            if (last || !policy.onTransport) {
                std::rethrow_exception(failure);
            }
        } else if (last || !WantsRetry(policy, *response)) {
            co_return std::move(*response);
        }

        tasks::Duration wait = BackoffDelay(policy, attempt, random ? random() : ProcessRandom());
        if (response && (response->status == 429 || response->status == 503)) {
            if (const std::string* header = response->FindHeader("Retry-After")) {
                if (const std::optional<tasks::Duration> asked =
                        ParseRetryAfter(*header, std::chrono::system_clock::now())) {
                    // Too long a wait hands the 429 or 503 itself to the caller, even with
                    // attempts left.
                    if (*asked > policy.maxRetryAfter) {
                        co_return std::move(*response);
                    }
                    wait = *asked;
                }
            }
        }
        co_await tasks::Delay(scheduler, wait, token, tasks::TimeKind::Unscaled);
    }
}

}  // namespace vt::http

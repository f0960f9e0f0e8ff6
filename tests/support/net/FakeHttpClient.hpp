#pragma once
// An HTTP client for tests that need exact timing: it records every request
// with the frame time it was made at, and answers from a script (a function of
// the request) or leaves the call pending for the test to complete by hand.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "http/IHttpClient.hpp"
#include "http/TransportError.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/TaskCompletionSource.hpp"

namespace vt::testing {

// What a scripted answer is: a response, a transport failure, or "pending".
using FakeAnswer = std::variant<std::monostate, http::Response, http::Failure>;

http::Response JsonResponse(int status, std::string body, std::vector<http::Header> headers = {});

class FakeHttpClient final : public http::IHttpClient {
public:
    struct Call {
        http::Request request;
        tasks::Duration at{0};  // unscaled frame time when it was made
        tasks::TaskCompletionSource<http::Response> completion;
    };

    explicit FakeHttpClient(tasks::FrameScheduler& scheduler) : _scheduler(scheduler) {}

    // Answers each request; a monostate leaves it pending.
    std::function<FakeAnswer(const http::Request&)> Script;

    tasks::Task<http::Response> SendAsync(http::Request request,
                                          tasks::CancellationToken token = {}) override;

    std::vector<Call>& Calls() { return _calls; }
    std::size_t CallCount() const { return _calls.size(); }
    // Calls whose URL ends with `suffix`.
    std::size_t CountEndingWith(std::string_view suffix) const;

    void Respond(std::size_t index, http::Response response);
    void Fail(std::size_t index, http::Failure failure);

private:
    tasks::FrameScheduler& _scheduler;
    std::vector<Call> _calls;
};

}  // namespace vt::testing

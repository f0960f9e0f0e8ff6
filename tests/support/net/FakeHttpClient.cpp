/*
 * Records each request with its frame time and settles it through a completion source, either from
 * Script during the send or later through Respond or Fail with the call's index.
 */
#include "support/net/FakeHttpClient.hpp"

#include "tasks/WithCancellation.hpp"

namespace vt::testing {

http::Response JsonResponse(int status, std::string body, std::vector<http::Header> headers) {
    http::Response response;
    response.status = status;
    response.headers = std::move(headers);
    response.headers.push_back({"Content-Type", "application/json"});
    response.body.assign(body.begin(), body.end());
    return response;
}

tasks::Task<http::Response> FakeHttpClient::SendAsync(http::Request request,
                                                      tasks::CancellationToken token) {
    // A token cancelled beforehand throws here, so the request is not recorded and CallCount stays
    // as it was.
    token.ThrowIfCancellationRequested();
    // The index is kept instead of a reference, because a later send may grow the vector and move
    // its elements.
    const std::size_t index = _calls.size();
    _calls.push_back(Call{std::move(request), _scheduler.UnscaledTime(), {}});
    // Taken before the script runs, so a scripted answer completes the same task that is awaited
    // below.
    tasks::Task<http::Response> pending = _calls[index].completion.Task();
    if (Script) {
        FakeAnswer answer = Script(_calls[index].request);
        if (auto* response = std::get_if<http::Response>(&answer)) {
            Respond(index, std::move(*response));
        } else if (auto* failure = std::get_if<http::Failure>(&answer)) {
            Fail(index, *failure);
        }
    }
    co_return co_await tasks::WithCancellation(std::move(pending), token);
}

std::size_t FakeHttpClient::CountEndingWith(std::string_view suffix) const {
    std::size_t count = 0;
    for (const Call& call : _calls) {
        if (call.request.url.ends_with(suffix)) {
            ++count;
        }
    }
    return count;
}

void FakeHttpClient::Respond(std::size_t index, http::Response response) {
    // The completion source is copied out of the record first, because completing it may resume a
    // flow that sends again and grows _calls. An index with no call makes at() throw.
    tasks::TaskCompletionSource<http::Response> completion = _calls.at(index).completion;
    completion.SetResult(std::move(response));
}

void FakeHttpClient::Fail(std::size_t index, http::Failure failure) {
    tasks::TaskCompletionSource<http::Response> completion = _calls.at(index).completion;
    completion.SetException(std::make_exception_ptr(
        http::TransportError(failure, 0, std::nullopt, "scripted transport failure")));
}

}  // namespace vt::testing

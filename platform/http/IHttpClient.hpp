#pragma once
// The game's HTTP client: one awaitable call per request, on the main thread.

#include "http/Request.hpp"
#include "http/Response.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"

namespace vt::http {

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    // Completes with the response whatever its status; fails with
    // TransportError, or with OperationCanceledException, synchronously inside
    // Cancel.
    virtual tasks::Task<Response> SendAsync(Request request,
                                            tasks::CancellationToken token = {}) = 0;
};

}  // namespace vt::http

#pragma once
// The HTTP client over libcurl's multi interface, pumped once per frame on the
// main thread.
//
// While a transfer runs, the client keeps a poller on the frame scheduler; each
// frame's poll calls curl once, collects the finished transfers, takes each out
// of curl and only then completes its task, one at a time. No game code ever
// runs inside a curl callback (they only copy bytes and numbers), so a flow
// resumed by a completion may start, cancel or finish transfers freely. Curl
// is also let move once more in the frame's late update, completing nothing:
// a request made in the update phase (often by the flow a completion resumed)
// goes out in that same frame, and its answer, come while the frame is drawn
// and shown, is read at the next frame's poll (one frame a request, not two).
// There are no threads of our own; only curl's resolver runs DNS off the main
// thread.
//
// Time-outs are curl's and run on real time, because they measure the network;
// waits between attempts belong to the callers and run on the frame clock.
// TLS is always verified (peer and host, TLS 1.2 or newer, the system CA store)
// and plain http is allowed only to the loopback literals: neither is a
// setting. A failure is logged once, as a warning, by the request's `logName`,
// method and host; never its path, query, headers or body.
//
// Destroying the client cancels every transfer still running.

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "http/IHttpClient.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::http {

class CurlHttpClient final : public IHttpClient {
public:
    explicit CurlHttpClient(tasks::FrameScheduler& scheduler);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    tasks::Task<Response> SendAsync(Request request, tasks::CancellationToken token = {}) override;

    // Transfers started and not yet completed or cancelled.
    std::size_t InFlight() const { return _transfers.size(); }

    // One pump of curl, as the per-frame poll runs it (benchmarks drive it).
    void Pump();

    struct Transfer;

private:
    void EnsurePoller();
    void Cancel(void* easy);

    tasks::FrameScheduler& _scheduler;
    void* _multi = nullptr;
    std::unordered_map<void*, std::unique_ptr<Transfer>> _transfers;
    std::uint64_t _pollerId = 0;
    std::uint64_t _senderId = 0;
    bool _polling = false;
};

}  // namespace vt::http

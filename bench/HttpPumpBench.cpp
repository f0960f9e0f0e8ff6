// The cost of one frame's pump of the HTTP client with 0, 10 and 100 transfers
// in flight (target: under 20 µs with 10). The transfers wait on the local
// backend's injected delay, so each pump is curl checking its sockets.
#include <benchmark/benchmark.h>

#include <thread>

#include "backend/LocalBackend.hpp"
#include "http/CurlHttpClient.hpp"
#include "tasks/FrameScheduler.hpp"

namespace {

using namespace std::chrono_literals;

void PumpWithTransfersInFlight(benchmark::State& state) {
    const auto transfers = static_cast<int>(state.range(0));
    vt::backend::BackendOptions options;
    options.control = true;
    options.threads = 24;
    vt::backend::LocalBackend backend(options);
    backend.Start();

    vt::tasks::ManualFrameScheduler scheduler;
    std::vector<vt::tasks::Task<vt::http::Response>> pending;
    vt::tasks::CancellationTokenSource cancel;
    {
        vt::http::CurlHttpClient client(scheduler);
        for (int i = 0; i < transfers; ++i) {
            vt::http::Request request;
            request.url = backend.BaseUrl() + "/_backend/echo";
            request.headers = {{"X-VT-Fault", "delay=600000"}};
            request.limits.total = 0ms;
            pending.push_back(client.SendAsync(request, cancel.Token()));
        }
        // Let the connections open before measuring.
        for (int i = 0; i < 50; ++i) {
            client.Pump();
            std::this_thread::sleep_for(2ms);
        }
        for (auto _ : state) {
            client.Pump();
        }
        state.counters["in_flight"] = static_cast<double>(client.InFlight());
        cancel.Cancel();
    }
    backend.Stop();
}
BENCHMARK(PumpWithTransfersInFlight)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

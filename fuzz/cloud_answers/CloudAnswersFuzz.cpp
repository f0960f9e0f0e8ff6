// The cloud backend's answers, whatever they hold: every call of the client is
// answered with the input (its first byte picks the status and whether a
// Retry-After header comes along, the rest is the body). Whatever the body, each
// call must end, with a result or a CloudError, within a bounded number of
// requests and of waits, and never with anything else escaping.
#include <array>
#include <cstdint>

#include "cloud/CloudClient.hpp"
#include "fuzz/EchoHttpClient.hpp"
#include "fuzz/Fuzz.hpp"
#include "tasks/FrameScheduler.hpp"

namespace {

using namespace vt;


http::Response ResponseOf(std::string_view input) {
    constexpr std::array<int, 8> Statuses{200, 200, 400, 401, 429, 500, 503, 404};
    http::Response response;
    if (input.empty()) {
        response.status = 200;
        return response;
    }
    const auto head = static_cast<std::uint8_t>(input.front());
    response.status = Statuses[head % Statuses.size()];
    if (head & 0x80) {
        // Short waits only, so a run stays fast; longer ones are refused alike.
        response.headers.push_back({"Retry-After", std::to_string(head & 0x03)});
    }
    const std::string_view body = input.substr(1);
    response.body.assign(body.begin(), body.end());
    return response;
}

template <typename T>
void RunToTheEnd(tasks::ManualFrameScheduler& scheduler, fuzz::EchoHttpClient& client, tasks::Task<T> task) {
    const int before = client.requests;
    // The longest chain of retries: a login once more, three throttled waits of
    // at most a few seconds, three tries of a read.
    for (int step = 0; step < 200 && !task.IsCompleted(); ++step) {
        scheduler.Advance(std::chrono::seconds(1));
    }
    fuzz::Check(task.IsCompleted(), "a cloud call ends");
    fuzz::Check(client.requests - before <= 32, "a cloud call makes a bounded number of requests");
    (void)task.Result();  // a CloudError is an answer; only a transport failure would throw
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    tasks::ManualFrameScheduler scheduler;
    fuzz::EchoHttpClient client(ResponseOf(fuzz::AsText(data, size)));
    cloud::CloudClient cloud(client, scheduler, settings::CloudSettings{});
    RunToTheEnd(scheduler, client,
                cloud.LoginWithAndroidDeviceIdAsync({settings::Secret("fuzz-device"), "model", "os"}));
    RunToTheEnd(scheduler, client, cloud.GetTitleDataAsync());
    RunToTheEnd(scheduler, client, cloud.GetCatalogItemsAsync());
    RunToTheEnd(scheduler, client, cloud.GetUserDataAsync());
    RunToTheEnd(scheduler, client, cloud.UpdateUserDataAsync("slot_0", "{}"));
    return 0;
}

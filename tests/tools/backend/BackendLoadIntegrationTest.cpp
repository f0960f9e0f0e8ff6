// Sixteen players at once against the local backend, which throttles them at
// 20 updates a second and fails 5 % of the cloud calls: every final value must
// be the last version written, the writers' retries stay within their policy,
// and the backend keeps answering. Latency and the 429 count are printed, not
// asserted.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

#include "cloud/CloudClient.hpp"
#include "cloud/UserDataWriter.hpp"
#include "http/CurlHttpClient.hpp"
#include "support/net/LocalBackendFixture.hpp"
#include "support/net/PumpUntil.hpp"
#include "tasks/Awaiters.hpp"

namespace vt::backend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Each player makes 20 * 3 = 60 writes to 20 keys, which is 960 writes over all 16 players.
constexpr int Clients = 16;
constexpr int Keys = 20;
constexpr int Versions = 3;

// The writer is built on *cloud, so cloud is declared first and destroyed last. The unique_ptr
// keeps the client's address fixed even if the Player itself moves.
struct Player {
    std::unique_ptr<cloud::CloudClient> cloud;
    std::unique_ptr<cloud::UserDataWriter> writer;
    std::string deviceId;
};

// Runs one player from login through the writes to the final read, and leaves its findings in the
// three output containers. All the parameters are references that the coroutine uses after each
// suspension, so the caller must keep them alive and in place until the task has completed.
tasks::Task<> PlayAsync(Player& player, tasks::FrameScheduler& scheduler,
                        std::vector<double>& latenciesMs, std::vector<cloud::WriteOutcome>& outcomes,
                        std::map<std::string, std::string>& readBack) {
    // The game retries its login every 5 s; here at once.
    for (;;) {
        try {
            // Named first: g++ 12 destroys a braced temporary inside co_await twice.
            cloud::DeviceLogin device{settings::Secret(player.deviceId), "Load", "Linux"};
            cloud::CloudResult<cloud::LoginResult> login =
                co_await player.cloud->LoginWithAndroidDeviceIdAsync(std::move(device));
            if (cloud::ErrorOf(login) == nullptr) {
                break;
            }
        } catch (const std::exception&) {
        }
        // An error result and an exception both end up here and lead to another try on the next
        // frame. The wait stands after the handler because co_await is not allowed inside a catch
        // block.
        co_await tasks::NextFrame(scheduler);
    }
    std::vector<tasks::Task<cloud::WriteOutcome>> writes;
    std::vector<Clock::time_point> started;
    // The outer loop is the version, so for each key v1 is handed over before v2 and v2 before v3.
    // The tasks are kept and not awaited here, so a newer value can reach the writer while an
    // older one for the same key is still open; that is where Superseded comes from.
    for (int version = 1; version <= Versions; ++version) {
        for (int key = 0; key < Keys; ++key) {
            // Pushed together with the task, so that started[i] belongs to writes[i].
            started.push_back(Clock::now());
            writes.push_back(player.writer->WriteAsync("k" + std::to_string(key),
                                                      player.deviceId + "/v" + std::to_string(version)));
        }
        co_await tasks::NextFrame(scheduler);
    }
    for (std::size_t i = 0; i < writes.size(); ++i) {
        // The tasks are awaited in the order they were made. A write that finished while an
        // earlier one was still awaited is timed only when its turn comes, so its latency includes
        // that wait and is an upper bound.
        const cloud::WriteOutcome outcome = co_await writes[i];
        outcomes.push_back(outcome);
        // Superseded writes are left out of the latencies, because their value was not the one
        // stored.
        if (outcome == cloud::WriteOutcome::Stored) {
            latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started[i]).count());
        }
    }
    // Reading starts only after all the writes have an outcome, so no write of this player can
    // still change the values. An error result or an exception again means another try on the next
    // frame.
    for (;;) {
        try {
            cloud::CloudResult<cloud::UserDataResult> read = co_await player.cloud->GetUserDataAsync();
            if (const auto* data = std::get_if<cloud::UserDataResult>(&read)) {
                for (const auto& [key, record] : data->data) {
                    readBack[key] = record.value;
                }
                break;
            }
        } catch (const std::exception&) {
        }
        co_await tasks::NextFrame(scheduler);
    }
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

TEST(BackendLoad, SixteenThrottledPlayersEachEndWithTheirLastVersions) {
    testing::LocalBackendFixture backend([](BackendOptions& options) {
        options.userDataRate = BackendOptions::ParseRate("20/1s");
        options.threads = 16;
    });
    // The rule covers only paths under /Client/, so the health check further down is not failed by
    // it. The seed fixes the draws, but which request meets which draw still depends on the order
    // of arrival.
    backend.SetFaults(R"({"seed":11,"rules":[{"path":"/Client/*","probability":0.05,"status":503}]})");

    tasks::ManualFrameScheduler scheduler;
    http::CurlHttpClient http(scheduler);
    cloud::WriterPolicy policy;
    // The writer may make 40 calls a second, twice what the backend accepts, so its own pacing
    // does not keep it clear of the throttle.
    policy.callsPerWindow = 40;
    policy.window = 1s;
    // These vectors get their full size here and must not grow later, as each flow holds
    // references to its elements. The flows are declared after them and so are destroyed first.
    std::vector<Player> players(Clients);
    std::vector<std::vector<double>> latencies(Clients);
    std::vector<std::vector<cloud::WriteOutcome>> outcomes(Clients);
    std::vector<std::map<std::string, std::string>> readBack(Clients);
    std::vector<tasks::Task<>> flows;
    for (int i = 0; i < Clients; ++i) {
        players[i].deviceId = "load-device-" + std::to_string(i);
        players[i].cloud = std::make_unique<cloud::CloudClient>(
            http, scheduler, settings::CloudSettings{backend.BaseUrl(), "LOCAL"});
        players[i].writer = std::make_unique<cloud::UserDataWriter>(*players[i].cloud, scheduler, policy);
        flows.push_back(PlayAsync(players[i], scheduler, latencies[i], outcomes[i], readBack[i]));
    }

    // The backend answers its health check throughout.
    http::Request health;
    health.url = backend.Url("/_backend/health");
    int healthChecks = 0;
    int healthy = 0;
    // Holds at most one health request at a time.
    std::optional<tasks::Task<http::Response>> check;
    const bool finished = testing::PumpWhile(
        scheduler,
        [&] {
            if (check && check->IsCompleted()) {
                // Counted before the result is looked at, so a check that throws raises
                // healthChecks but not healthy, and the comparison of the two fails at the end.
                ++healthChecks;
                try {
                    healthy += check->Result().status == 200 ? 1 : 0;
                } catch (const std::exception&) {
                }
                check.reset();
            }
            if (!check) {
                // A new check goes out as soon as the last one is done, so the checks run for as
                // long as the load does.
                check = http.SendAsync(health);
            }
            return std::all_of(flows.begin(), flows.end(),
                               [](const tasks::Task<>& flow) { return flow.IsCompleted(); });
        },
        120s);
    ASSERT_TRUE(finished) << "the load did not finish within the guard";
    // The last check may still be under way when the flows end. It is pumped to its end, though
    // not counted, so that the in-flight count below can be 0.
    ASSERT_TRUE(testing::PumpUntil(scheduler, *check));
    for (auto& flow : flows) {
        flow.Result();
    }

    std::vector<double> all;
    for (int i = 0; i < Clients; ++i) {
        SCOPED_TRACE(players[i].deviceId);
        for (int key = 0; key < Keys; ++key) {
            // For device 3 each key must read load-device-3/v3. The device id in the value would
            // also show data that ended up with the wrong player. A missing key makes at() throw,
            // which fails the test.
            EXPECT_EQ(readBack[i].at("k" + std::to_string(key)),
                      players[i].deviceId + "/v" + std::to_string(Versions));
        }
        // Any other outcome means that the writer gave a value up, which the injected faults and
        // the throttle must not cause.
        for (const cloud::WriteOutcome outcome : outcomes[i]) {
            EXPECT_TRUE(outcome == cloud::WriteOutcome::Stored ||
                        outcome == cloud::WriteOutcome::Superseded);
        }
        all.insert(all.end(), latencies[i].begin(), latencies[i].end());
    }
    EXPECT_EQ(http.InFlight(), 0u);
    EXPECT_EQ(healthy, healthChecks);
    EXPECT_GT(healthChecks, 0);

    // Per player and key, the attempts stay within what the writer may make:
    // one write per version, each with at most its failures and throttled waits.
    std::map<std::pair<std::string, std::string>, int> attempts;
    int throttled = 0;
    for (const RequestRecord& record : backend.RequestsTo("/Client/UpdateUserData")) {
        // Retries of a write share its player and keys, so they add up in one entry, together with
        // those of the key's other versions.
        ++attempts[{record.player, record.keys}];
        throttled += record.status == 429 ? 1 : 0;
    }
    // With 5 attempts and 10 throttled waits, for example, a key could have 3 * (5 + 10) = 45
    // calls.
    const int allowed = Versions * (policy.maxAttempts + policy.maxThrottledWaits);
    for (const auto& [key, count] : attempts) {
        EXPECT_LE(count, allowed) << key.first << " " << key.second;
    }
    std::printf("[ load     ] %zu stored writes, latency p50 %.0f ms, p95 %.0f ms; %d answers 429; %zu update calls\n",
                all.size(), Percentile(all, 0.5), Percentile(all, 0.95), throttled,
                backend.RequestsTo("/Client/UpdateUserData").size());
}

}  // namespace
}  // namespace vt::backend

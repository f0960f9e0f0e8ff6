#pragma once
// The client of the cloud backend's REST calls: the device login, the title
// data, the catalog of designer tables, and the player's user data.
//
// Every call is `POST {baseUrl}/Client/{Call}` with a JSON body, and after the
// login the session ticket in `X-Authorization`. An answer is the backend's
// envelope; an error object, or a body that is no envelope (a proxy's HTML
// page), is answered as a CloudError. A transfer that brings no answer at all
// is thrown as http::TransportError.
//
// Retries, all waits on the frame scheduler's unscaled clock:
// - throttling (429 or a rate-limit code) waits Retry-After, else
//   `retryAfterSeconds`, else 2 s, and tries again; a wait over 60 s is not
//   taken and the error stands. The login retries once, reads a few times;
//   `UpdateUserData` leaves throttling to its caller (the UserDataWriter).
// - reads try 3 times on transport errors and 5xx, 1 s and 2 s apart, because
//   a failed read at start hides the cloud saves for the whole run. The login
//   tries once: its callers retry every 5 s, and a backend that is down must
//   not hold up the start.
// - an expired session makes the client log in once more with the same device
//   and repeat the call once.
//
// The session ticket and the device id are Secrets: they go into headers and
// bodies only, never into a log.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cloud/CloudTypes.hpp"
#include "http/IHttpClient.hpp"
#include "settings/ServiceSettings.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::cloud {

class CloudClient {
public:
    static constexpr std::size_t MaxResponseBytes = 16u << 20;

    CloudClient(http::IHttpClient& client, tasks::FrameScheduler& scheduler,
                settings::CloudSettings settings);
    CloudClient(const CloudClient&) = delete;
    CloudClient& operator=(const CloudClient&) = delete;

    tasks::Task<CloudResult<LoginResult>> LoginWithAndroidDeviceIdAsync(
        DeviceLogin login, tasks::CancellationToken token = {});
    tasks::Task<CloudResult<std::map<std::string, std::string>>> GetTitleDataAsync(
        tasks::CancellationToken token = {});
    tasks::Task<CloudResult<std::vector<CatalogItem>>> GetCatalogItemsAsync(
        tasks::CancellationToken token = {});
    tasks::Task<CloudResult<UserDataResult>> GetUserDataAsync(tasks::CancellationToken token = {});
    // One key per call; answers the new data version.
    tasks::Task<CloudResult<std::uint32_t>> UpdateUserDataAsync(
        std::string key, std::string value, tasks::CancellationToken token = {});

    // A login succeeded in this run.
    bool IsClientLoggedIn() const { return _ticket.IsSet(); }

    // The wait a throttled answer asks for; no value when it is over 60 s.
    static std::optional<tasks::Duration> ThrottleWait(const CloudError& error);

private:
    enum class CallKind { Login, Read, Write };
    // The `data` of an envelope, or the error.
    struct Answer {
        nlohmann::json data;
        std::optional<CloudError> error;
    };

    tasks::Task<Answer> CallAsync(std::string call, std::string body, CallKind kind,
                                  tasks::CancellationToken token);
    tasks::Task<Answer> SendOnceAsync(const std::string& call, const std::string& body,
                                      CallKind kind, tasks::CancellationToken token);

    http::IHttpClient& _client;
    tasks::FrameScheduler& _scheduler;
    settings::CloudSettings _settings;
    std::string _baseUrl;
    settings::Secret _ticket;
    std::optional<DeviceLogin> _device;
    std::uint64_t _nextRequest = 1;
};

}  // namespace vt::cloud

/*
 * Sends the backend's calls and turns their answers into typed results or a CloudError. The public
 * methods build a body and read the returned data; between them, CallAsync decides whether to
 * repeat a call after throttling or an expired session, and SendOnceAsync builds the request and
 * sorts the answer into data or error. Retries for transport errors and 5xx sit one level lower,
 * in SendWithRetryAsync, and cover reads alone. A successful login stores the ticket and the
 * device, which later calls need for their header and for logging in again.
 */
#include "cloud/CloudClient.hpp"

#include <algorithm>

#include "http/SendWithRetry.hpp"
#include "http/TransportError.hpp"
#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"

namespace vt::cloud {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

constexpr auto ConnectTimeout = 5'000ms;
constexpr auto LoginTimeout = 10'000ms;
constexpr auto CallTimeout = 15'000ms;
constexpr tasks::Duration DefaultThrottleWait = 2s;
constexpr tasks::Duration LongestThrottleWait = 60s;
constexpr std::size_t ShownBodyBytes = 200;

// The first bytes of an answer that is no envelope, as readable text.
std::string Shown(std::string_view body) {
    std::string text;
    for (const char c : body.substr(0, ShownBodyBytes)) {
        const auto u = static_cast<unsigned char>(c);
        text.push_back(u >= 0x20 && u < 0x7F ? c : (c == '\n' ? ' ' : '?'));
    }
    return text;
}

// Null gives an empty text, so callers can pass a null default for an absent field. Other values
// that are not text keep their JSON form: the number 12 becomes "12".
std::string TextOf(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return value.is_null() ? std::string() : value.dump();
}

// The envelope's "code"; an answer whose code is no whole number in range (a
// text, a fraction) keeps the HTTP status instead of failing the call.
int CodeOf(const Json& root, int fallback) {
    const auto code = root.find("code");
    if (code == root.end() || !code->is_number_integer()) {
        return fallback;
    }
    const auto value = code->get<std::int64_t>();
    // The range is tested on the 64-bit value before it is narrowed: 429 is taken, while 70000
    // gives the fallback.
    return value >= 100 && value <= 999 ? static_cast<int>(value) : fallback;
}

// errorCode stays 0, so IsThrottled judges such an error by its HTTP status: an HTML page sent
// with 429 still counts as throttling.
CloudError InvalidResponse(int httpCode, std::string message) {
    CloudError error;
    error.httpCode = httpCode;
    error.error = "InvalidResponse";
    error.errorMessage = std::move(message);
    return error;
}

}  // namespace

// The error code is looked at first, so a rate-limit code counts whatever the HTTP status is.
bool IsThrottled(const CloudError& error) {
    switch (error.errorCode) {
        case error_codes::RateLimitExceeded:
        case 1342:
        case 1133:
        case 1287:
        case 1123:
            return true;
        default:
            return error.httpCode == 429;
    }
}

// _baseUrl is worked out from the member _settings, as the parameter has been moved from by then.
// This needs _settings to stay declared before _baseUrl.
CloudClient::CloudClient(http::IHttpClient& client, tasks::FrameScheduler& scheduler,
                         settings::CloudSettings settings)
    : _client(client),
      _scheduler(scheduler),
      _settings(std::move(settings)),
      _baseUrl(_settings.ResolvedBaseUrl()) {
    // SendOnceAsync adds "/Client/" itself, so a base ending in "api//" is cut to "api" to avoid
    // doubled slashes.
    while (!_baseUrl.empty() && _baseUrl.back() == '/') {
        _baseUrl.pop_back();
    }
}

std::optional<tasks::Duration> CloudClient::ThrottleWait(const CloudError& error) {
    tasks::Duration wait = DefaultThrottleWait;
    if (error.retryAfterSeconds) {
        // A negative number of seconds counts as no wait.
        wait = std::chrono::duration_cast<tasks::Duration>(
            std::chrono::duration<double>(std::max(0.0, *error.retryAfterSeconds)));
    }
    // Exactly 60 s is still waited; 61 s gives no value, and CallAsync then hands the error to its
    // caller.
    if (wait > LongestThrottleWait) {
        return std::nullopt;
    }
    return wait;
}

// Makes one pass for CallAsync. The call and body are references held across the awaits, so the
// caller must keep both alive until the task ends; CallAsync does so with its own copies. A
// TransportError passes through both methods uncaught.
tasks::Task<CloudClient::Answer> CloudClient::SendOnceAsync(const std::string& call,
                                                            const std::string& body, CallKind kind,
                                                            tasks::CancellationToken token) {
    http::Request request;
    request.method = http::Method::Post;
    request.url = _baseUrl + "/Client/" + call;
    request.logName = "cloud/" + call;
    request.SetBody(body);
    request.headers = {{"Content-Type", "application/json"}};
    // A login leaves the header out, so logging in again does not send the expired ticket. Other
    // calls read _ticket here on each pass and so pick up a new one.
    if (kind != CallKind::Login && _ticket.IsSet()) {
        request.headers.push_back({"X-Authorization", _ticket.Reveal()});
    }
    request.limits.connect = ConnectTimeout;
    request.limits.total = kind == CallKind::Login ? LoginTimeout : CallTimeout;
    request.limits.maxResponseBytes = MaxResponseBytes;

    http::Response response;
    // Reads change nothing and can be repeated. A write goes out once, because a transfer that
    // brings no answer does not tell whether the backend applied it. The three attempts start
    // afresh with each pass of CallAsync.
    if (kind == CallKind::Read) {
        http::RetryPolicy policy;
        policy.maxAttempts = 3;
        policy.firstDelay = 1s;
        policy.maxDelay = 2s;
        policy.onTransport = true;
        policy.on5xx = true;
        response = co_await http::SendWithRetryAsync(_client, _scheduler, std::move(request),
                                                     std::move(policy), token);
    } else {
        response = co_await _client.SendAsync(std::move(request), token);
    }

    // The number is taken after the transfer, so a call that throws uses none, and the attempts
    // inside SendWithRetryAsync share one. A further pass of CallAsync gets a new number.
    const std::string requestId = "vt-" + std::to_string(_nextRequest++);
    const Json root = Json::parse(response.Text(), nullptr, false);
    Answer answer;
    if (!root.is_discarded() && root.is_object()) {
        const auto data = root.find("data");
        // Success needs HTTP 200, an object as "data", and a "code" that is absent, unusable or
        // 200. A code of 400 inside an HTTP 200 answer therefore goes on to the error handling
        // below.
        if (response.status == 200 && data != root.end() && data->is_object() &&
            CodeOf(root, 200) == 200) {
            answer.data = *data;
            co_return answer;
        }
        if (root.contains("error") || root.contains("errorCode")) {
            CloudError error;
            // The envelope's code goes before the HTTP status, so an answer sent with 200 but
            // holding code 429 is treated as throttled.
            error.httpCode = CodeOf(root, response.status);
            if (root.contains("status") && root["status"].is_string()) {
                error.status = root["status"].get<std::string>();
            }
            error.error = TextOf(root.value("error", Json()));
            if (root.contains("errorCode") && root["errorCode"].is_number_integer()) {
                error.errorCode = root["errorCode"].get<int>();
            }
            error.errorMessage = TextOf(root.value("errorMessage", Json()));
            if (const auto details = root.find("errorDetails");
                details != root.end() && details->is_object()) {
                // Both shapes end up as a list: a field with ["a", "b"] gives two messages, and
                // one with the plain text "a" gives a list of one.
                for (const auto& [field, messages] : details->items()) {
                    std::vector<std::string>& list = error.errorDetails[field];
                    if (messages.is_array()) {
                        for (const Json& message : messages) {
                            list.push_back(TextOf(message));
                        }
                    } else {
                        list.push_back(TextOf(messages));
                    }
                }
            }
            if (const auto after = root.find("retryAfterSeconds");
                after != root.end() && after->is_number()) {
                error.retryAfterSeconds = after->get<double>();
            }
            error.requestId = requestId;
            answer.error = std::move(error);
        }
    }
    // Reached by a body that is not a JSON object, and by an object with neither usable data nor
    // an error field. From here on answer.error is set, which the header step below relies on.
    if (!answer.error) {
        answer.error = InvalidResponse(response.status, Shown(response.Text()));
        answer.error->requestId = requestId;
    }
    // This runs after the body was read, so the header wins: a body asking for 5 seconds and a
    // header of 10 give 10. The current time is passed because Retry-After may also be a date.
    if (const std::string* header = response.FindHeader("Retry-After")) {
        if (const std::optional<tasks::Duration> wait =
                http::ParseRetryAfter(*header, std::chrono::system_clock::now())) {
            answer.error->retryAfterSeconds = std::chrono::duration<double>(*wait).count();
        }
    }
    co_return answer;
}

// Repeats SendOnceAsync until it brings data or an error that is not worth another pass. Both
// limits, the throttled retries and the single new login, hold for the whole call; a new login
// does not reset the throttle count.
tasks::Task<CloudClient::Answer> CloudClient::CallAsync(std::string call, std::string body,
                                                        CallKind kind,
                                                        tasks::CancellationToken token) {
    // A write gets 0, so its throttling error goes straight back to the caller.
    const int throttledRetries = kind == CallKind::Login ? 1 : (kind == CallKind::Read ? 3 : 0);
    int throttled = 0;
    bool loggedInAgain = false;
    for (;;) {
        Answer answer = co_await SendOnceAsync(call, body, kind, token);
        if (!answer.error) {
            co_return answer;
        }
        const CloudError& error = *answer.error;
        if (IsThrottled(error) && throttled < throttledRetries) {
            // Without a value the wait is too long, and the error falls through to the return
            // below.
            if (const std::optional<tasks::Duration> wait = ThrottleWait(error)) {
                ++throttled;
                co_await tasks::Delay(_scheduler, *wait, token, tasks::TimeKind::Unscaled);
                continue;
            }
        }
        // Leaving logins out keeps this from recursing, as the new login itself comes back through
        // CallAsync. Without an earlier successful login _device is empty and the error is
        // returned as it is.
        if (kind != CallKind::Login && error.errorCode == error_codes::NotAuthenticated &&
            !loggedInAgain && _device) {
            // The session ran out: one more login with the same device, then the
            // call once more.
            loggedInAgain = true;
            log::Info("cloud/{}: the session has expired; logging in again", call);
            // The login takes its argument by value and moves it into _device on success. Working
            // from a copy leaves the member whole if the login fails.
            const DeviceLogin device = *_device;
            CloudResult<LoginResult> login = co_await LoginWithAndroidDeviceIdAsync(device, token);
            // After a failed login the caller gets the first error, that of its own call, and not
            // the login's.
            if (ErrorOf(login) == nullptr) {
                continue;
            }
        }
        co_return answer;
    }
}

tasks::Task<CloudResult<LoginResult>> CloudClient::LoginWithAndroidDeviceIdAsync(
    DeviceLogin login, tasks::CancellationToken token) {
    const Json body = {{"TitleId", _settings.titleId},
                       {"AndroidDevice", login.model},
                       {"AndroidDeviceId", login.deviceId.Reveal()},
                       {"OS", login.os},
                       {"CreateAccount", true}};
    Answer answer = co_await CallAsync("LoginWithAndroidDeviceID", body.dump(), CallKind::Login, token);
    if (answer.error) {
        co_return std::move(*answer.error);
    }
    // The null default makes a missing ticket fail the text test below, just like one of the wrong
    // type.
    const Json ticket = answer.data.value("SessionTicket", Json());
    if (!ticket.is_string() || ticket.get<std::string>().empty()) {
        co_return InvalidResponse(200, "the login answer holds no session ticket");
    }
    LoginResult result;
    result.sessionTicket = settings::Secret(ticket.get<std::string>());
    result.playFabId = TextOf(answer.data.value("PlayFabId", Json()));
    const auto created = answer.data.find("NewlyCreated");
    result.newlyCreated = created != answer.data.end() && created->is_boolean() && created->get<bool>();
    // Ticket and device are stored last, once the ticket has been checked, so a failed login
    // leaves the earlier session's values in place.
    _ticket = result.sessionTicket;
    _device = std::move(login);
    co_return result;
}

tasks::Task<CloudResult<std::map<std::string, std::string>>> CloudClient::GetTitleDataAsync(
    tasks::CancellationToken token) {
    Answer answer = co_await CallAsync("GetTitleData", "{}", CallKind::Read, token);
    if (answer.error) {
        co_return std::move(*answer.error);
    }
    std::map<std::string, std::string> data;
    // Missing data, or data that is not an object, gives an empty map here and not an error.
    // Values that are not text are kept as JSON text.
    const Json values = answer.data.value("Data", Json::object());
    if (values.is_object()) {
        for (const auto& [key, value] : values.items()) {
            data.emplace(key, TextOf(value));
        }
    }
    co_return data;
}

tasks::Task<CloudResult<std::vector<CatalogItem>>> CloudClient::GetCatalogItemsAsync(
    tasks::CancellationToken token) {
    Answer answer = co_await CallAsync("GetCatalogItems", "{}", CallKind::Read, token);
    if (answer.error) {
        co_return std::move(*answer.error);
    }
    // Unlike the title data, a missing catalog is an error, while an empty array is a valid, empty
    // result. Entries that are not objects are skipped, and a missing field becomes an empty text.
    const Json catalog = answer.data.value("Catalog", Json());
    if (!catalog.is_array()) {
        co_return InvalidResponse(200, "the answer holds no catalog");
    }
    std::vector<CatalogItem> items;
    for (const Json& item : catalog) {
        if (item.is_object()) {
            items.push_back({TextOf(item.value("ItemId", Json())),
                             TextOf(item.value("ItemClass", Json()))});
        }
    }
    co_return items;
}

tasks::Task<CloudResult<UserDataResult>> CloudClient::GetUserDataAsync(
    tasks::CancellationToken token) {
    Answer answer = co_await CallAsync("GetUserData", "{}", CallKind::Read, token);
    if (answer.error) {
        co_return std::move(*answer.error);
    }
    // An absent "Data" means a player without data and gives an empty result. A "Data" that is
    // present but null or of another type is an error, so callers can tell the two apart.
    const Json values = answer.data.value("Data", Json::object());
    if (!values.is_object()) {
        co_return InvalidResponse(200, "the user data is not an object");
    }
    UserDataResult result;
    for (const auto& [key, record] : values.items()) {
        if (!record.is_object()) {
            continue;
        }
        result.data.emplace(key, UserDataRecord{TextOf(record.value("Value", Json())),
                                                TextOf(record.value("LastUpdated", Json())),
                                                TextOf(record.value("Permission", Json()))});
    }
    const Json version = answer.data.value("DataVersion", Json());
    // A missing, negative or fractional version becomes 0, so 0 can also mean that the answer
    // named none.
    result.dataVersion = version.is_number_unsigned() ? version.get<std::uint32_t>() : 0;
    co_return result;
}

tasks::Task<CloudResult<std::uint32_t>> CloudClient::UpdateUserDataAsync(
    std::string key, std::string value, tasks::CancellationToken token) {
    // The nested braces build an object in an object: key "slot" and value "abc" give {"Data":
    // {"slot": "abc"}}.
    const Json body = {{"Data", {{key, value}}}};
    // A plain dump() throws on text that is not valid UTF-8. The replace handler puts the Unicode
    // replacement character there, so the call goes out, but the stored value then differs from
    // the one passed in.
    Answer answer = co_await CallAsync("UpdateUserData",
                                       body.dump(-1, ' ', false, Json::error_handler_t::replace),
                                       CallKind::Write, token);
    if (answer.error) {
        co_return std::move(*answer.error);
    }
    const Json version = answer.data.value("DataVersion", Json());
    co_return version.is_number_unsigned() ? version.get<std::uint32_t>() : 0u;
}

}  // namespace vt::cloud

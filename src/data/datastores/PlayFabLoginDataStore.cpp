/*
 * Logs the device in to the cloud and answers two start-up questions: is there a maintenance
 * notice, and has this device an id yet. Callers share `_status`, which decides whether a call
 * waits, returns at once or starts an attempt. An attempt waits for `Initialize`, settles the
 * device id on disk, sends the request and records the outcome in `_status`. The maintenance check
 * goes through the login first, while the first-start test only looks at the id file.
 */
#include "data/datastores/PlayFabLoginDataStore.hpp"

#include <algorithm>
#include <cctype>

#include "data/io/DataBank.hpp"
#include "data/io/DataFileLayout.hpp"
#include "data/json/JsonCollectionForms.hpp"
#include "data/json/LogExtensions.hpp"
#include "http/TransportError.hpp"
#include "log/Log.hpp"
#include "storage/IDataDirectory.hpp"
#include "tasks/Awaiters.hpp"

namespace vt {
namespace {

// An empty text is blank too, since `all_of` holds for an empty range. The `unsigned char`
// parameter matters: `isspace` is undefined for negative values other than EOF.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

PlayFabLoginDataStore::PlayFabLoginDataStore(const storage::IDataDirectory& dataDirectory,
                                             tasks::FrameScheduler& scheduler,
                                             cloud::CloudClient& client,
                                             std::function<cloud::DeviceLogin()> platformDevice)
    : _dataDirectory(dataDirectory),
      _scheduler(scheduler),
      _client(client),
      _platformDevice(std::move(platformDevice)) {}

void PlayFabLoginDataStore::Initialize() {
    const std::filesystem::path dir = DataFileLayout::GameDataDirectory(_dataDirectory.Path());
    // This can throw, so it runs before the two paths are set: the coroutines waiting for
    // `_customIdPath` go on only once the folder exists.
    std::filesystem::create_directories(dir);
    _dir = dir;
    _customIdPath = DataFileLayout::FileIn(dir, DataFileLayout::DeviceIdName);
}

rx::Observable<std::string> PlayFabLoginDataStore::FailedLoginObservable() {
    return _errorMessageSubject.AsObservable();
}

std::string PlayFabLoginDataStore::FailureText(const cloud::CloudError& error) {
    return fmt::format("{}\n{}\n{}\n{} {} {}", error.error,
                       LogExtensions::PrettyPrint(error.errorDetails), error.errorMessage,
                       error.requestId, error.httpCode, error.status);
}

tasks::Task<PlayFabLoginStatus> PlayFabLoginDataStore::LoginAsync() {
    co_await tasks::WaitWhile(_scheduler, [this] { return _status == PlayFabLoginStatus::Now; });
    if (_status == PlayFabLoginStatus::Succeed) {
        co_return _status;
    }
    // Set before the first suspension of the attempt, so that a caller arriving meanwhile sees
    // `Now` and waits.
    _status = PlayFabLoginStatus::Now;
    co_await LoginCustomAsync();
    co_return _status;
}

cloud::DeviceLogin PlayFabLoginDataStore::DeviceForLogin() {
    // The platform's answer is the base in both cases; a stored id replaces only `deviceId`, and
    // the other fields stay as the platform gives them.
    cloud::DeviceLogin device = _platformDevice();
    std::error_code error;
    if (std::filesystem::exists(*_customIdPath, error)) {
        // `Hidden` is passed because the content is the secret device id.
        const std::optional<std::string> stored =
            DataBank::Read<std::string>(*_customIdPath, FileContentLog::Hidden);
        if (stored && !IsBlank(*stored)) {
            device.deviceId = settings::Secret(*stored);
            return device;
        }
    }
    // First attempt on this device: the id is fixed before anything is sent.
    DataBank::Write(*_dir, *_customIdPath, device.deviceId.Reveal());
    return device;
}

// Runs one attempt and leaves its outcome in `_status`, which must not still be `Now` at the end:
// callers in `LoginAsync` wait for as long as it is.
tasks::Task<> PlayFabLoginDataStore::LoginCustomAsync() {
    try {
        // Waiting here, inside the attempt, keeps the status at `Now` until the store is
        // initialised, so early callers queue behind this one.
        co_await tasks::WaitUntil(_scheduler, [this] { return _customIdPath.has_value(); });
        cloud::DeviceLogin device = DeviceForLogin();
        cloud::CloudResult<cloud::LoginResult> result =
            co_await _client.LoginWithAndroidDeviceIdAsync(std::move(device));
        if (const cloud::CloudError* error = cloud::ErrorOf(result)) {
            _status = PlayFabLoginStatus::TryAgain;
            log::Warning(FailureText(*error));
        } else {
            _status = PlayFabLoginStatus::Succeed;
        }
    } catch (const std::exception& error) {
        // A file that cannot be read or written, or a request without an answer.
        _status = PlayFabLoginStatus::TryAgain;
        log::Warning("The cloud login failed: {}", error.what());
    }
}

// Gives an empty text when the login failed, no value when the notice is absent or cannot be read,
// and otherwise the notice itself. Callers must keep the first two apart.
tasks::Task<std::optional<std::string>> PlayFabLoginDataStore::CheckMaintenanceAsync() {
    const PlayFabLoginStatus status = co_await LoginAsync();
    if (status != PlayFabLoginStatus::Succeed) {
        co_return std::string();
    }
    try {
        cloud::CloudResult<std::map<std::string, std::string>> result =
            co_await _client.GetTitleDataAsync();
        if (const cloud::CloudError* error = cloud::ErrorOf(result)) {
            log::Warning("The maintenance notice cannot be read: {} ({})", error->error,
                         error->errorMessage);
            co_return std::nullopt;
        }
        const auto& data = std::get<std::map<std::string, std::string>>(result);
        // The map's default ordering looks up by `std::string` only, so the `string_view` key is
        // converted first.
        const auto found = data.find(std::string(MaintenanceKey));
        if (found == data.end()) {
            co_return std::nullopt;
        }
        co_return found->second;
    } catch (const http::TransportError& error) {
        log::Warning("The maintenance notice cannot be read: {}", error.what());
        co_return std::nullopt;
    }
}

// Reads without storing an id, so asking does not change the answer; only a login attempt does.
tasks::Task<bool> PlayFabLoginDataStore::IsFirstTimeAsync() {
    co_await tasks::WaitUntil(_scheduler, [this] { return _customIdPath.has_value(); });
    std::error_code error;
    if (!std::filesystem::exists(*_customIdPath, error)) {
        co_return true;
    }
    // A blank or damaged id counts as none stored.
    const std::optional<std::string> stored =
        DataBank::Read<std::string>(*_customIdPath, FileContentLog::Hidden);
    co_return !stored || IsBlank(*stored);
}

}  // namespace vt

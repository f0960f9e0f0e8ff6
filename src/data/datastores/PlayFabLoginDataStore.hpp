#pragma once
// The login to the cloud backend with the device's id, the maintenance notice
// and the first-start test.
//
// One login state machine for the run: `TryAgain` (at first and after a failed
// attempt), `Now` while an attempt runs, then `Succeed` (for the rest of the
// run) or `TryAgain`. Callers that arrive during an attempt wait for it, once
// per frame, instead of starting a second one; every call in `TryAgain` is a
// new attempt. A failed attempt is logged as a warning and never raised.
//
// The device id is fixed by the first attempt on a device: it is written to
// D/GameData/PlayFab.dat before the first request, whatever its outcome, so the
// first-start question must be asked before anything logs in. An empty or
// blank stored id counts as absent. The id is a secret and never logged.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "cloud/CloudClient.hpp"
#include "data/repositories/ports/ICloudLoginDataStore.hpp"
#include "di/Lifecycle.hpp"
#include "rx/Subject.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {
namespace storage {
class IDataDirectory;
}

class PlayFabLoginDataStore final : public ICloudLoginDataStore, public di::IInitializable {
public:
    static constexpr std::string_view MaintenanceKey = "MaintenanceInfo";

    // `platformDevice` answers the device's own id, model and system text.
    PlayFabLoginDataStore(const storage::IDataDirectory& dataDirectory,
                          tasks::FrameScheduler& scheduler, cloud::CloudClient& client,
                          std::function<cloud::DeviceLogin()> platformDevice);

    // Fixes D/GameData and the device-id file, creating the folder.
    void Initialize() override;

    rx::Observable<std::string> FailedLoginObservable() override;
    tasks::Task<std::optional<std::string>> CheckMaintenanceAsync() override;
    tasks::Task<bool> IsFirstTimeAsync() override;
    tasks::Task<PlayFabLoginStatus> LoginAsync() override;

    PlayFabLoginStatus Status() const { return _status; }

    // The warning of a failed login: the error's name, its details indented,
    // its message, then the request id, the HTTP code and the status text.
    static std::string FailureText(const cloud::CloudError& error);

private:
    tasks::Task<> LoginCustomAsync();
    // The stored id, or the platform's id stored now.
    cloud::DeviceLogin DeviceForLogin();

    const storage::IDataDirectory& _dataDirectory;
    tasks::FrameScheduler& _scheduler;
    cloud::CloudClient& _client;
    std::function<cloud::DeviceLogin()> _platformDevice;
    PlayFabLoginStatus _status = PlayFabLoginStatus::TryAgain;
    std::optional<std::filesystem::path> _dir;
    std::optional<std::filesystem::path> _customIdPath;
    rx::Subject<std::string> _errorMessageSubject;
};

}  // namespace vt

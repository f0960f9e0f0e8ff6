#pragma once
// The two questions the start-up asks of the cloud account before anything
// else: whether the backend announces a maintenance, and whether this is the
// first start on this device. The login store answers both; this repository
// passes the answers on unchanged, and its errors too.
//
// It also relays the store's failed-login messages on `FailedLoginObservable`
// until disposed (the store publishes none today, and nothing subscribes).

#include <memory>
#include <string>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subject.hpp"
#include "usecases/ports/repositories/ICloudLoginRepository.hpp"

namespace vt {

class ICloudLoginDataStore;

class CloudLoginRepository final : public ICloudLoginRepository, public di::IDisposable {
public:
    explicit CloudLoginRepository(std::shared_ptr<ICloudLoginDataStore> cloudLoginDataStore);

    // Logs in first; "" when the login failed or there is no notice.
    tasks::Task<std::string> CheckMaintenanceAsync() override;
    // True while no device id has been stored on the device.
    tasks::Task<bool> IsFirstTimeAsync() override;

    rx::Observable<std::string> FailedLoginObservable() const;

    // Ends the relay.
    void Dispose() override;

private:
    std::shared_ptr<ICloudLoginDataStore> _cloudLoginDataStore;
    rx::Subject<std::string> _failedLoginSubject;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt

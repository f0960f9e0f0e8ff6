/*
 * Forwards the maintenance and first-start questions to the login store, and republishes its
 * failed-login messages through a subject of its own, from construction until Dispose.
 */
#include "data/repositories/CloudLoginRepository.hpp"

#include <optional>
#include <utility>

#include "data/repositories/ports/ICloudLoginDataStore.hpp"

namespace vt {

CloudLoginRepository::CloudLoginRepository(
    std::shared_ptr<ICloudLoginDataStore> cloudLoginDataStore)
    : _cloudLoginDataStore(std::move(cloudLoginDataStore)) {
    // The callback holds a bare `this`, so the subscription must not outlive the repository;
    // keeping it in _disposable lets Dispose end it.
    _disposable.Add(_cloudLoginDataStore->FailedLoginObservable().Subscribe(
        [this](const std::string& message) { _failedLoginSubject.OnNext(message); }));
}

tasks::Task<std::string> CloudLoginRepository::CheckMaintenanceAsync() {
    const std::optional<std::string> notice =
        co_await _cloudLoginDataStore->CheckMaintenanceAsync();
    // No notice at all reads as no maintenance.
    co_return notice.value_or(std::string());
}

tasks::Task<bool> CloudLoginRepository::IsFirstTimeAsync() {
    const bool firstTime = co_await _cloudLoginDataStore->IsFirstTimeAsync();
    co_return firstTime;
}

rx::Observable<std::string> CloudLoginRepository::FailedLoginObservable() const {
    return _failedLoginSubject.AsObservable();
}

void CloudLoginRepository::Dispose() {
    // Ends only the subscription to the store; the subject is not completed here.
    _disposable.Dispose();
}

}  // namespace vt

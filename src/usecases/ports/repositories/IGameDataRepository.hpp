#pragma once
// The master-data fetch: logs in, fetches the designer tables from the cloud
// catalog (or the device cache when the login failed), caches them and
// publishes them. Failures come as signals so that the caller can retry.

#include "rx/Observable.hpp"
#include "rx/Unit.hpp"
#include "tasks/Task.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

class IGameDataRepository {
public:
    virtual ~IGameDataRepository() = default;
    // One value for each fetch that produced tables (cloud, or cache after a
    // failed login).
    virtual rx::Observable<MasterData> DataObservable() const = 0;
    // One signal for each failed fetch; after a failed login it comes before
    // the cached tables.
    virtual rx::Observable<rx::Unit> FailedObservable() const = 0;
    // Logs in, fetches, caches and publishes; never fails.
    virtual tasks::Task<> FetchDataAsync() = 0;
};

}  // namespace vt

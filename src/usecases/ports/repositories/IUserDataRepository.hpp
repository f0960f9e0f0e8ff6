#pragma once
// The fetch of the player's stored data: the six slots and the system record,
// merged from the device and the cloud. Subscribe before fetching.

#include "domain/SystemData.hpp"
#include "rx/Observable.hpp"
#include "tasks/Task.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

class IUserDataRepository {
public:
    virtual ~IUserDataRepository() = default;
    // One value per fetch: slots 0 to 5 merged from the device and the cloud.
    virtual rx::Observable<SlotTable> DataObservable() const = 0;
    // One value per fetch, after `DataObservable`.
    virtual rx::Observable<SystemData> SystemDataObservable() const = 0;
    // Reads the device, logs in, reads the cloud when logged in, merges, writes
    // what the cloud supplied to the device, then publishes both streams.
    virtual tasks::Task<> FetchDataAsync() = 0;
};

}  // namespace vt

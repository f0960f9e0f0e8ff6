#pragma once
// The master-data fetch: gets the designer tables (table name to JSON text)
// from the cloud catalog when the login succeeds, otherwise from the copy
// cached on the device, and publishes them for the five table repositories.
//
// One fetch signals at most one failure, so the caller, which fetches again a
// while after each signal, never has two retries running for one fetch:
// - logged in: the catalog is published; only when every subscriber has
//   accepted it (none raised an error) does it replace the cache, so a catalog
//   that a repository cannot parse never overwrites a good cache;
// - login failed: the failure is signalled first (the caller will retry), then
//   the cached tables are published so the game runs on them meanwhile; the
//   cache is left as it is;
// - no tables (no catalog, no cache file, an unreadable cache), a subscriber
//   that rejects the tables or a cache write that fails: a warning, and the one
//   failure signal unless the fetch already gave it.
// Nothing survives a fetch; fetches are independent and may overlap.
//
// Built once for the run; it must outlive the fetches it started. Main thread
// only: the publications are synchronous.

#include <memory>

#include "rx/Subject.hpp"
#include "usecases/ports/repositories/IGameDataRepository.hpp"

namespace vt {

class ICloudGameDataStore;
class ICloudLoginDataStore;
class ILocalGameDataStore;

class GameDataRepository final : public IGameDataRepository {
public:
    GameDataRepository(std::shared_ptr<ICloudLoginDataStore> cloudLoginDataStore,
                       std::shared_ptr<ICloudGameDataStore> cloudGameDataStore,
                       std::shared_ptr<ILocalGameDataStore> localGameDataStore);
    GameDataRepository(const GameDataRepository&) = delete;
    GameDataRepository& operator=(const GameDataRepository&) = delete;

    // One value per fetch that produced tables.
    rx::Observable<MasterData> DataObservable() const override {
        return _dataSubject.AsObservable();
    }
    // At most one signal per fetch that failed.
    rx::Observable<rx::Unit> FailedObservable() const override {
        return _failedSubject.AsObservable();
    }
    // Logs in, fetches, publishes, caches; completes normally in every case.
    tasks::Task<> FetchDataAsync() override;

private:
    std::shared_ptr<ICloudLoginDataStore> _cloudLoginDataStore;
    std::shared_ptr<ICloudGameDataStore> _cloudGameDataStore;
    std::shared_ptr<ILocalGameDataStore> _localGameDataStore;
    rx::Subject<MasterData> _dataSubject;
    rx::Subject<rx::Unit> _failedSubject;
};

}  // namespace vt

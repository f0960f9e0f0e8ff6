#pragma once
// A recording fake of the master-data fetch: the test completes each fetch and
// publishes tables and failures when it wants.

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/repositories/IGameDataRepository.hpp"

namespace vt::fakes {

class FakeGameDataRepository final : public IGameDataRepository {
public:
    rx::Subject<MasterData> DataSubject;
    rx::Subject<rx::Unit> FailedSubject;
    TaskCalls<void> FetchDataAsyncCalls;

    rx::Observable<MasterData> DataObservable() const override {
        return DataSubject.AsObservable();
    }
    rx::Observable<rx::Unit> FailedObservable() const override {
        return FailedSubject.AsObservable();
    }
    tasks::Task<> FetchDataAsync() override { return FetchDataAsyncCalls.Invoke(); }
};

}  // namespace vt::fakes

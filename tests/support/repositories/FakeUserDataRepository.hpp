#pragma once
// A recording fake of the fetch of the player's stored data: the test completes
// each fetch and publishes the slots and the system record when it wants.

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/repositories/IUserDataRepository.hpp"

namespace vt::fakes {

class FakeUserDataRepository final : public IUserDataRepository {
public:
    rx::Subject<SlotTable> DataSubject;
    rx::Subject<SystemData> SystemDataSubject;
    TaskCalls<void> FetchDataAsyncCalls;

    rx::Observable<SlotTable> DataObservable() const override { return DataSubject.AsObservable(); }
    rx::Observable<SystemData> SystemDataObservable() const override {
        return SystemDataSubject.AsObservable();
    }
    tasks::Task<> FetchDataAsync() override { return FetchDataAsyncCalls.Invoke(); }
};

}  // namespace vt::fakes

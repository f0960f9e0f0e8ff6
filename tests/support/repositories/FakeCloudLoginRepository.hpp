#pragma once
// A recording fake of the cloud login: the test answers the first-start
// question and the maintenance check.

#include <string>

#include "support/FakeCalls.hpp"
#include "usecases/ports/repositories/ICloudLoginRepository.hpp"

namespace vt::fakes {

class FakeCloudLoginRepository final : public ICloudLoginRepository {
public:
    TaskCalls<std::string> CheckMaintenanceAsyncCalls;
    TaskCalls<bool> IsFirstTimeAsyncCalls;

    tasks::Task<std::string> CheckMaintenanceAsync() override {
        return CheckMaintenanceAsyncCalls.Invoke();
    }
    tasks::Task<bool> IsFirstTimeAsync() override { return IsFirstTimeAsyncCalls.Invoke(); }
};

}  // namespace vt::fakes

#pragma once
// A recording fake of the room locks' scenario parameters, as the real
// controller reads them: boolean and integer parameters by name, from tables
// the test fills (missing: false and 0).

#include <cstdint>
#include <map>
#include <string>

#include "support/FakeCalls.hpp"
#include "usecases/ports/controllers/IRoomLockController.hpp"

namespace vt::fakes {

class FakeRoomLockController final : public IRoomLockController {
public:
    std::map<std::string, bool> Flags;
    std::map<std::string, std::int32_t> IntParams;
    CallLog<std::string> CheckFlagCalls;
    CallLog<std::string> GetIntParamCalls;

    bool CheckFlag(const std::string& flagInEvent) override {
        CheckFlagCalls.Record(flagInEvent);
        const auto found = Flags.find(flagInEvent);
        return found != Flags.end() && found->second;
    }
    std::int32_t GetIntParam(const std::string& paramInEvent) override {
        GetIntParamCalls.Record(paramInEvent);
        const auto found = IntParams.find(paramInEvent);
        return found == IntParams.end() ? 0 : found->second;
    }
};

}  // namespace vt::fakes

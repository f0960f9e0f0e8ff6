#pragma once
// A recording fake of the scenario engine's parameter bytes: holds the bytes
// the test or the rules last set.

#include "support/FakeCalls.hpp"
#include "usecases/ports/controllers/IScenarioDataController.hpp"

namespace vt::fakes {

class FakeScenarioDataController final : public IScenarioDataController {
public:
    ScenarioParamBytes Params;
    CallLog<> GetScenarioParamCalls;
    CallLog<ScenarioParamBytes> SetScenarioParamCalls;

    ScenarioParamBytes GetScenarioParam() override {
        GetScenarioParamCalls.Record();
        return Params;
    }
    void SetScenarioParam(const ScenarioParamBytes& param) override {
        SetScenarioParamCalls.Record(param);
        Params = param;
    }
};

}  // namespace vt::fakes

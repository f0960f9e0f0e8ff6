#pragma once
// The rules' access to the scenario parameter table as bytes: the save step
// takes them for every slot, the load step puts them back before the day or
// the event resumes. Failures of the byte form reach the caller.

#include <memory>

#include "usecases/ports/controllers/IScenarioDataController.hpp"

namespace vt {

class IScenarioDataDevice;

class ScenarioDataController final : public IScenarioDataController {
public:
    explicit ScenarioDataController(std::shared_ptr<IScenarioDataDevice> scenarioDataDevice);

    ScenarioParamBytes GetScenarioParam() override;
    void SetScenarioParam(const ScenarioParamBytes& param) override;

private:
    std::shared_ptr<IScenarioDataDevice> _scenarioDataDevice;
};

}  // namespace vt

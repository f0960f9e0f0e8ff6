/*
 * Passes the parameter bytes through unchanged in both directions and keeps no copy, so each read
 * asks the device again and an error raised there goes straight to the caller.
 */
#include "adapters/commands/ScenarioDataController.hpp"

#include <utility>

#include "adapters/commands/IScenarioDataDevice.hpp"

namespace vt {

ScenarioDataController::ScenarioDataController(
    std::shared_ptr<IScenarioDataDevice> scenarioDataDevice)
    : _scenarioDataDevice(std::move(scenarioDataDevice)) {}

ScenarioParamBytes ScenarioDataController::GetScenarioParam() {
    return _scenarioDataDevice->GetScenarioParams();
}

void ScenarioDataController::SetScenarioParam(const ScenarioParamBytes& param) {
    _scenarioDataDevice->SetScenarioParams(param);
}

}  // namespace vt

#pragma once
// The scenario engine's whole parameter table as bytes, saved with each slot
// and put back on load.

#include "usecases/ports/PortTypes.hpp"

namespace vt {

class IScenarioDataController {
public:
    virtual ~IScenarioDataController() = default;
    // The whole parameter table, in the engine's own byte form.
    virtual ScenarioParamBytes GetScenarioParam() = 0;
    // Replaces the whole parameter table from such bytes.
    virtual void SetScenarioParam(const ScenarioParamBytes& param) = 0;
};

}  // namespace vt

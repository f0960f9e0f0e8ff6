#pragma once
// The scenario parameter table's device over the scenario engine: what the
// game pushes is written into the engine's per-play table, what it reads comes
// from there, and expressions are evaluated by the engine's own language.
// Belongs to the Scenario scene, like the engine it refers to.

#include "adapters/commands/IAdvDataDevice.hpp"

namespace vt {

namespace scenario {
class ScenarioEngine;
}

class AdvDataDevice final : public IAdvDataDevice {
public:
    explicit AdvDataDevice(scenario::ScenarioEngine& engine) : _engine(engine) {}

    void SendData(std::int32_t hp, const std::vector<std::int32_t>& interests, std::int32_t month,
                  Weather::Type weather) override;
    bool GetParamValue(const std::string& paramName) override;
    bool TryGetParamValue(const std::string& paramName, std::optional<bool>& param) override;
    bool TryGetParamValue(const std::string& paramName,
                          std::optional<std::int32_t>& param) override;
    bool TryGetParamValue(const std::string& paramName, std::optional<float>& param) override;
    bool CalcExpressionBoolean(const std::string& expression) override;
    void SetParam(const std::string& paramName, const std::string& param) override;
    void SetParam(const std::string& paramName, std::int32_t param) override;
    void JumpScenario(const std::string& label) override;
    void EndCustomWait() override;

private:
    scenario::ScenarioEngine& _engine;
};

}  // namespace vt

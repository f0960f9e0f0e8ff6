#pragma once
// The scenario engine's per-play parameter table as bytes: written with every
// save slot and read back when a slot is loaded. The byte form is the engine's
// own; reading checks all of it before anything is replaced, so a damaged save
// cannot leave the table half-loaded.

#include "adapters/commands/IScenarioDataDevice.hpp"

namespace vt {

namespace scenario {
class ScenarioEngine;
}

class ScenarioDataDevice final : public IScenarioDataDevice {
public:
    explicit ScenarioDataDevice(scenario::ScenarioEngine& engine) : _engine(engine) {}

    std::vector<std::uint8_t> GetScenarioParams() override;
    void SetScenarioParams(const std::vector<std::uint8_t>& bytes) override;

private:
    scenario::ScenarioEngine& _engine;
};

}  // namespace vt

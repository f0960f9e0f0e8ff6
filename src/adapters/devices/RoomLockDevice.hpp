#pragma once
// The room locks' scenario parameters, read from the scenario engine's
// per-play table. A name the table does not hold answers false or 0, with the
// table's own warning. Belongs to the `Scenario` scene, like the engine.

#include "adapters/controllers/IRoomLockDevice.hpp"

namespace vt {

namespace scenario {
class ScenarioEngine;
}

class RoomLockDevice final : public IRoomLockDevice {
public:
    explicit RoomLockDevice(scenario::ScenarioEngine& engine) : _engine(engine) {}

    bool GetBoolFlag(const std::string& flagInEvent) override;
    std::int32_t GetIntParam(const std::string& paramInEvent) override;

private:
    scenario::ScenarioEngine& _engine;
};

}  // namespace vt

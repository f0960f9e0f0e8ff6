/*
 * Converts between the engine's live parameter table and bytes on each call; nothing is cached
 * between a read and a write.
 */
#include "adapters/commands/ScenarioDataDevice.hpp"

#include <span>

#include "scenario/ScenarioEngine.hpp"

namespace vt {

std::vector<std::uint8_t> ScenarioDataDevice::GetScenarioParams() {
    return _engine.Params().ToBytes();
}

void ScenarioDataDevice::SetScenarioParams(const std::vector<std::uint8_t>& bytes) {
    _engine.Params().Load(std::span<const std::uint8_t>(bytes));
}

}  // namespace vt

#pragma once
// The device port of the scenario engine's whole per-play parameter table as
// bytes, in the engine's own form. `ScenarioDataDevice` implements it.

#include <cstdint>
#include <vector>

namespace vt {

class IScenarioDataDevice {
public:
    virtual ~IScenarioDataDevice() = default;
    virtual std::vector<std::uint8_t> GetScenarioParams() = 0;
    // Replaces the table from such bytes; bytes that do not read back fail
    // (to the caller) and leave the table as it was.
    virtual void SetScenarioParams(const std::vector<std::uint8_t>& bytes) = 0;
};

}  // namespace vt

#pragma once
// The device port of the scenario parameter table, the flag store the scripts
// and the game share: typed reads and writes by name, boolean expressions over
// the table, and the release of a script waiting in the engine's custom wait.
// `AdvDataDevice` implements it over the scenario engine.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/Weather.hpp"

namespace vt {

class IAdvDataDevice {
public:
    virtual ~IAdvDataDevice() = default;
    // Writes "hp", the seven "<character>Interest" values (Daikoku to Jurojin,
    // in that order), "date" and "weather".
    virtual void SendData(std::int32_t hp, const std::vector<std::int32_t>& interests,
                          std::int32_t month, Weather::Type weather) = 0;
    // The parameter's value as the table answers it (a missing name: false).
    virtual bool GetParamValue(const std::string& paramName) = 0;
    // The parameter's value when the table holds one of that type; the answer
    // says whether there is one. An error while reading reaches the caller.
    virtual bool TryGetParamValue(const std::string& paramName, std::optional<bool>& param) = 0;
    virtual bool TryGetParamValue(const std::string& paramName,
                                  std::optional<std::int32_t>& param) = 0;
    virtual bool TryGetParamValue(const std::string& paramName, std::optional<float>& param) = 0;
    virtual bool CalcExpressionBoolean(const std::string& expression) = 0;
    virtual void SetParam(const std::string& paramName, const std::string& param) = 0;
    virtual void SetParam(const std::string& paramName, std::int32_t param) = 0;
    // Ends the scenario that is playing and plays the label.
    virtual void JumpScenario(const std::string& label) = 0;
    // Sets the engine's custom input trigger.
    virtual void EndCustomWait() = 0;
};

}  // namespace vt

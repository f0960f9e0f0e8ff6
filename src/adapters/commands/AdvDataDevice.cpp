/*
 * Stores and reads the game's values in the engine's parameter table, and forwards jumps and the
 * custom wait's release to the engine. The table is fetched from the engine on each call and never
 * kept, so no reference to it can go stale between calls.
 */
#include "adapters/commands/AdvDataDevice.hpp"

#include <array>
#include <string_view>

#include "domain/EnumTraits.hpp"
#include "scenario/Expression.hpp"
#include "scenario/ScenarioEngine.hpp"

namespace vt {

namespace {

// The parameter of each character's interest, in the order of `SendData`.
constexpr std::array<std::string_view, 7> InterestNames = {
    "DaikokuInterest", "EbisuInterest",      "BentenInterest", "VishamonInterest",
    "HoteiInterest",   "FukurokujuInterest", "JurojinInterest"};

// Assigns the result even when nothing was found, so a failed lookup empties whatever the caller's
// optional held before.
template <typename T>
bool TryGet(const scenario::ParameterTable& table, const std::string& name,
            std::optional<T>& param) {
    param = table.TryGet<T>(name);
    return param.has_value();
}

}  // namespace

void AdvDataDevice::SendData(std::int32_t hp, const std::vector<std::int32_t>& interests,
                             std::int32_t month, Weather::Type weather) {
    auto& table = _engine.Params();
    table.Set<std::int32_t>("hp", hp);
    // Stops at the shorter of the two lists. Five interests set the first five names and leave
    // "FukurokujuInterest" and "JurojinInterest" at their earlier values; an eighth interest would
    // be ignored.
    for (std::size_t i = 0; i < InterestNames.size() && i < interests.size(); ++i) {
        table.Set<std::int32_t>(InterestNames[i], interests[i]);
    }
    // The month is stored under the name "date", which is the name a script has to use.
    table.Set<std::int32_t>("date", month);
    // The weather is stored as the text of its member name, not as a number, so expressions have
    // to compare it with a string.
    table.Set<std::string>("weather", EnumName(weather));
}

bool AdvDataDevice::GetParamValue(const std::string& paramName) {
    return _engine.Params().Get<bool>(paramName);
}

bool AdvDataDevice::TryGetParamValue(const std::string& paramName, std::optional<bool>& param) {
    return TryGet(_engine.Params(), paramName, param);
}

bool AdvDataDevice::TryGetParamValue(const std::string& paramName,
                                     std::optional<std::int32_t>& param) {
    return TryGet(_engine.Params(), paramName, param);
}

bool AdvDataDevice::TryGetParamValue(const std::string& paramName, std::optional<float>& param) {
    return TryGet(_engine.Params(), paramName, param);
}

bool AdvDataDevice::CalcExpressionBoolean(const std::string& expression) {
    // Evaluated over the table as it stands now, so a parameter set just before is already seen.
    return scenario::EvaluateBool(expression, _engine.Params());
}

void AdvDataDevice::SetParam(const std::string& paramName, const std::string& param) {
    _engine.Params().Set<std::string>(paramName, param);
}

void AdvDataDevice::SetParam(const std::string& paramName, std::int32_t param) {
    _engine.Params().Set<std::int32_t>(paramName, param);
}

void AdvDataDevice::JumpScenario(const std::string& label) {
    _engine.PlayFromLabel(label);
}

void AdvDataDevice::EndCustomWait() {
    // This is the same trigger `ReleaseAfter` sets at the end of an asynchronous command.
    _engine.SetCustomInputTrigger();
}

}  // namespace vt

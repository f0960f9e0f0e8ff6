/*
 * Translates between the game's own types and the named parameters of the device. Writes go
 * straight through, with the interests first flattened from a map into a list ordered by
 * character. Typed reads pass through one template that turns exceptions into a plain "not found",
 * whereas `GetFlagCond` and `EvaluateExpression` let them reach the caller.
 */
#include "adapters/commands/AdvDataController.hpp"

#include <exception>
#include <typeinfo>
#include <utility>
#include <vector>

#include "adapters/commands/IAdvDataDevice.hpp"
#include "domain/EnumTraits.hpp"
#include "log/Log.hpp"

namespace vt {

AdvDataController::AdvDataController(std::shared_ptr<IAdvDataDevice> advDataDevice)
    : _advDataDevice(std::move(advDataDevice)) {}

void AdvDataController::SendData(std::int32_t hp,
                                 const std::map<CharacterEnum, std::int32_t>& interests,
                                 std::int32_t month, Weather::Type weather) {
    // The seven characters in the order of their values, whatever the map holds
    // besides (the player has no interest parameter).
    std::vector<std::int32_t> values;
    for (const auto& member : EnumMembers<CharacterEnum>()) {
        if (member.value == CharacterEnum::Player) {
            continue;
        }
        const auto found = interests.find(member.value);
        if (found == interests.end()) {
            log::Warning("The interests sent to the scenario lack {}; 0 is sent", member.name);
        }
        // The device matches interests to parameter names by position alone, so a missing
        // character must still take up its place. If the third of the seven is absent, index 2
        // holds 0 and the fourth stays at index 3; pushing nothing would move each later value
        // onto the wrong name.
        values.push_back(found == interests.end() ? 0 : found->second);
    }
    _advDataDevice->SendData(hp, values, month, weather);
}

void AdvDataController::SendPlayersName(const PlayersName& playersName) {
    _advDataDevice->SetParam("player_name", playersName.Name());
}

bool AdvDataController::GetFlagCond(const std::string& paramName) {
    return _advDataDevice->GetParamValue(paramName);
}

// The type held by the optional picks the device overload, so both public `TryGetAdvParam`
// versions share this error handling.
template <typename T>
bool AdvDataController::TryGet(const std::string& paramName, std::optional<T>& value) {
    try {
        return _advDataDevice->TryGetParamValue(paramName, value);
    } catch (const std::exception& error) {
        // The error itself (its kind and text), then its message.
        log::Warning("{}: {}", std::string(typeid(error).name()) + ": " + error.what(),
                     error.what());
    } catch (...) {
        log::Warning("{}: {}", "unknown error", "reading \"" + paramName + "\" failed");
    }
    // Reached only after an exception. The optional may still hold what the caller had in it, so
    // it is emptied to agree with the `false` returned.
    value.reset();
    return false;
}

bool AdvDataController::TryGetAdvParam(const std::string& paramName, std::optional<bool>& value) {
    return TryGet(paramName, value);
}

bool AdvDataController::TryGetAdvParam(const std::string& paramName,
                                       std::optional<std::int32_t>& value) {
    return TryGet(paramName, value);
}

bool AdvDataController::EvaluateExpression(const std::string& expression) {
    return _advDataDevice->CalcExpressionBoolean(expression);
}

void AdvDataController::SetEndingCharacterName(const std::string& value,
                                               std::int32_t characterNumber) {
    // Both are written before the ending-select script is released, so the
    // script reads the pick.
    _advDataDevice->SetParam("ending_character_name", value);
    _advDataDevice->SetParam("ending_character", characterNumber);
    _advDataDevice->EndCustomWait();
}

void AdvDataController::ResetEndingCharacterNumber() {
    // Only the number goes back to 0; "ending_character_name" keeps its last value until the next
    // pick overwrites it.
    _advDataDevice->SetParam("ending_character", std::int32_t{0});
}

}  // namespace vt

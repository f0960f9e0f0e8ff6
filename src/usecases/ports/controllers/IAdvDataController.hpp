#pragma once
// The bridge to the scenario engine's parameter table, the flag store shared
// by the scripts and the game: the game pushes its state into it and reads the
// scripts' flags and answers out of it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "domain/Enumerations.hpp"
#include "domain/PlayersName.hpp"
#include "domain/Weather.hpp"

namespace vt {

class IAdvDataController {
public:
    virtual ~IAdvDataController() = default;
    // Writes "hp", one "<member name>Interest" per character (the seven, the
    // player left out), "date" (the month index) and "weather" (the member name).
    virtual void SendData(std::int32_t hp, const std::map<CharacterEnum, std::int32_t>& interests,
                          std::int32_t month, Weather::Type weather) = 0;
    // Writes the string parameter "player_name".
    virtual void SendPlayersName(const PlayersName& playersName) = 0;
    // The boolean parameter of that name, as the parameter table answers it.
    virtual bool GetFlagCond(const std::string& paramName) = 0;
    // True with the value when the parameter exists with that type; false with
    // no value when it does not or when the lookup fails (logged as a warning).
    virtual bool TryGetAdvParam(const std::string& paramName, std::optional<bool>& value) = 0;
    virtual bool TryGetAdvParam(const std::string& paramName,
                                std::optional<std::int32_t>& value) = 0;
    // The engine's evaluation of a boolean expression over the parameters.
    virtual bool EvaluateExpression(const std::string& expression) = 0;
    // Writes "ending_character_name" and "ending_character", then lets a script
    // waiting on a custom wait go on.
    virtual void SetEndingCharacterName(const std::string& value, std::int32_t characterNumber) = 0;
    // Sets "ending_character" to 0.
    virtual void ResetEndingCharacterNumber() = 0;
};

}  // namespace vt

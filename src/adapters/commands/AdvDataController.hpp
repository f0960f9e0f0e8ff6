#pragma once
// The rules' bridge to the scenario parameter table: the game's state pushed
// into it (HP, interests, month, weather, the player's name, the chosen ending
// character), the scripts' flags and values read back, condition expressions
// evaluated over it, and the release of the ending-select script once the
// player has chosen.

#include <memory>

#include "usecases/ports/controllers/IAdvDataController.hpp"

namespace vt {

class IAdvDataDevice;

class AdvDataController final : public IAdvDataController {
public:
    explicit AdvDataController(std::shared_ptr<IAdvDataDevice> advDataDevice);

    void SendData(std::int32_t hp, const std::map<CharacterEnum, std::int32_t>& interests,
                  std::int32_t month, Weather::Type weather) override;
    void SendPlayersName(const PlayersName& playersName) override;
    bool GetFlagCond(const std::string& paramName) override;
    bool TryGetAdvParam(const std::string& paramName, std::optional<bool>& value) override;
    bool TryGetAdvParam(const std::string& paramName, std::optional<std::int32_t>& value) override;
    bool EvaluateExpression(const std::string& expression) override;
    void SetEndingCharacterName(const std::string& value, std::int32_t characterNumber) override;
    void ResetEndingCharacterNumber() override;

private:
    template <typename T>
    bool TryGet(const std::string& paramName, std::optional<T>& value);

    std::shared_ptr<IAdvDataDevice> _advDataDevice;
};

}  // namespace vt

#pragma once
// A recording fake of the scenario parameter table: the test fills the
// parameters and the answers to expressions; every write and read is
// recorded. A parameter missing from its table does not exist (`GetFlagCond`
// then answers false, `TryGetAdvParam` false without a value), and a name in
// `FailingLookups` fails its lookup, which answers like a missing one.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "support/FakeCalls.hpp"
#include "usecases/ports/controllers/IAdvDataController.hpp"

namespace vt::fakes {

class FakeAdvDataController final : public IAdvDataController {
public:
    std::map<std::string, bool> BoolParams;
    std::map<std::string, std::int32_t> IntParams;
    std::set<std::string> FailingLookups;
    // Expressions without an entry evaluate to false.
    std::map<std::string, bool> Expressions;

    CallLog<std::int32_t, std::map<CharacterEnum, std::int32_t>, std::int32_t, Weather::Type>
        SendDataCalls;
    CallLog<PlayersName> SendPlayersNameCalls;
    CallLog<std::string> GetFlagCondCalls;
    CallLog<std::string> TryGetAdvParamCalls;
    CallLog<std::string> EvaluateExpressionCalls;
    CallLog<std::string, std::int32_t> SetEndingCharacterNameCalls;
    CallLog<> ResetEndingCharacterNumberCalls;

    void SendData(std::int32_t hp, const std::map<CharacterEnum, std::int32_t>& interests,
                  std::int32_t month, Weather::Type weather) override {
        SendDataCalls.Record(hp, interests, month, weather);
    }
    void SendPlayersName(const PlayersName& playersName) override {
        SendPlayersNameCalls.Record(playersName);
    }
    bool GetFlagCond(const std::string& paramName) override {
        GetFlagCondCalls.Record(paramName);
        const auto found = BoolParams.find(paramName);
        return found != BoolParams.end() && found->second;
    }
    bool TryGetAdvParam(const std::string& paramName, std::optional<bool>& value) override {
        return Lookup(BoolParams, paramName, value);
    }
    bool TryGetAdvParam(const std::string& paramName, std::optional<std::int32_t>& value) override {
        return Lookup(IntParams, paramName, value);
    }
    bool EvaluateExpression(const std::string& expression) override {
        EvaluateExpressionCalls.Record(expression);
        const auto found = Expressions.find(expression);
        return found != Expressions.end() && found->second;
    }
    void SetEndingCharacterName(const std::string& value, std::int32_t characterNumber) override {
        SetEndingCharacterNameCalls.Record(value, characterNumber);
        IntParams["ending_character"] = characterNumber;
    }
    void ResetEndingCharacterNumber() override {
        ResetEndingCharacterNumberCalls.Record();
        IntParams["ending_character"] = 0;
    }

private:
    template <typename T>
    bool Lookup(const std::map<std::string, T>& params, const std::string& paramName,
                std::optional<T>& value) {
        TryGetAdvParamCalls.Record(paramName);
        value.reset();
        if (FailingLookups.contains(paramName)) {
            return false;
        }
        const auto found = params.find(paramName);
        if (found == params.end()) {
            return false;
        }
        value = found->second;
        return true;
    }
};

}  // namespace vt::fakes

#pragma once
// A recording fake of the characters' schedule: each character stands in the
// room the test gave it (by character, or for a given hour and month), and
// every question is recorded.

#include <cstdint>
#include <map>
#include <tuple>

#include "support/FakeTables.hpp"
#include "usecases/ports/repositories/IPositionRepository.hpp"

namespace vt::fakes {

class FakePositionRepository final : public IPositionRepository, public FakeDesignerTable {
public:
    // The room of a character at an hour (0 to 23) of a month (0 to 11), any
    // weather; consulted first.
    std::map<std::tuple<CharacterEnum, std::int32_t, std::int32_t>, SceneName> ScenesByHour;
    // The room of a character at any other time.
    std::map<CharacterEnum, SceneName> Scenes;
    mutable CallLog<CharacterEnum, Weather, GameTime, std::int32_t> FindCharactersSceneCalls;

    bool IsReady() const override { return Ready; }
    void SetData(const MasterData& data) override { LoadTable(data); }
    SceneName FindCharactersScene(CharacterEnum character, Weather weather, GameTime time,
                                  std::int32_t month) const override {
        FindCharactersSceneCalls.Record(character, weather, time, month);
        const auto byHour = ScenesByHour.find({character, time.HourValue(), month});
        if (byHour != ScenesByHour.end()) {
            return byHour->second;
        }
        return RowOf(Scenes, character, "CharactersPosition");
    }
};

}  // namespace vt::fakes

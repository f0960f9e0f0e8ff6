/*
 * Finds the scene a character is in by looking up hour, month and weather in a designer table.
 * SetData hands the table a parser backed by the injected data store, and FindCharactersScene then
 * only reads the parsed rows, so its answers depend on the last data handed over.
 */
#include "data/repositories/PositionRepository.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "data/repositories/ports/ICharactersPositionDataStore.hpp"

namespace vt {

PositionRepository::PositionRepository(std::shared_ptr<ICharactersPositionDataStore> dataStore)
    : _dataStore(std::move(dataStore)) {}

void PositionRepository::SetData(const MasterData& data) {
    _table.SetData(data, [this](const std::string& json) { return _dataStore->ExecuteJson(json); });
}

SceneName PositionRepository::FindCharactersScene(CharacterEnum character, vt::Weather weather,
                                                  GameTime time, std::int32_t month) const {
    const std::vector<CharactersPosition>& rows = _table.At(character);
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const CharactersPosition& row) {
        // Both must match exactly: 14:30 in month 6 finds the row with Hour 14 and Month 6.
        return row.Hour == time.HourValue() && row.Month == month;
    });
    // A default row stands in for a missing one, so both cases reach the same Common test.
    const CharactersPosition slot = found == rows.end() ? CharactersPosition() : *found;
    const SceneName scene = slot.RoomFor(weather.WeatherType());
    if (scene != SceneName::Common) {
        return scene;
    }
    // No room for this hour: the character keeps to the room of its first entry.
    if (rows.empty()) {
        // Checked before front(), which is undefined on an empty vector.
        throw std::out_of_range(fmt::format("The designer table {} has no rows for {}",
                                            _table.Name(), EnumName(character)));
    }
    return rows.front().Sunny;
}

}  // namespace vt

#pragma once
// The characters' schedule table ("CharactersPosition"): in which room each
// character stands at each hour of each month, by the weather.
//
// Built once for the run with an empty table; the master-data fetch hands it
// every new set of tables. Main thread only.

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "data/repositories/DesignerTable.hpp"
#include "domain/CharactersPosition.hpp"
#include "usecases/ports/repositories/IPositionRepository.hpp"

namespace vt {

class ICharactersPositionDataStore;

class PositionRepository final : public IPositionRepository {
public:
    static constexpr std::string_view DataKey = "CharactersPosition";

    explicit PositionRepository(std::shared_ptr<ICharactersPositionDataStore> dataStore);

    bool IsReady() const override { return _table.IsReady(); }
    void SetData(const MasterData& data) override;

    // The first of the character's rows, in table order, for the hour of `time`
    // (its minutes play no part) and `month` gives the room: its `Sunny` column
    // in sunshine, its `Rainy` column in rain or snow. Where that comes out as
    // `Common` (no row for the hour, or a cell left at no room) the character
    // stands in the `Sunny` room of its first row, whatever the weather. Fails
    // (out of range) for a character the table lacks, or one without rows when
    // the fallback is needed.
    SceneName FindCharactersScene(CharacterEnum character, vt::Weather weather, GameTime time,
                                  std::int32_t month) const override;

private:
    std::shared_ptr<ICharactersPositionDataStore> _dataStore;
    DesignerTable<std::map<CharacterEnum, std::vector<CharactersPosition>>> _table{DataKey};
};

}  // namespace vt

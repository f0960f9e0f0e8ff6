#pragma once
// The characters' designer table ("CharacterViewData") for the character
// screen and the endings: each character's name and description in the current
// language, and the character's list of story events.
//
// Built once for the run with an empty table; the master-data fetch hands it
// every new set of tables. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/repositories/DesignerTable.hpp"
#include "domain/CharacterInfo.hpp"
#include "usecases/ports/repositories/ICharacterInfoRepository.hpp"

namespace vt {

class ICharacterInfoDataStore;
class LocalizeManager;

class CharacterInfoRepository final : public ICharacterInfoRepository {
public:
    static constexpr std::string_view DataKey = "CharacterViewData";

    // The texts answer in the language current in `localize` at each call.
    CharacterInfoRepository(std::shared_ptr<ICharacterInfoDataStore> dataStore,
                            std::shared_ptr<const LocalizeManager> localize);

    bool IsReady() const override { return _table.IsReady(); }
    void SetData(const MasterData& data) override;

    // Each fails (out of range) for a character without a row.
    std::string CharacterName(CharacterEnum character) const override;
    std::string Description(CharacterEnum character) const override;
    const std::vector<ScenarioInfo>& ScenarioInfoList(CharacterEnum character) const override;

private:
    bool IsEnglish() const;

    std::shared_ptr<ICharacterInfoDataStore> _dataStore;
    std::shared_ptr<const LocalizeManager> _localize;
    DesignerTable<std::map<CharacterEnum, CharacterInfo>> _table{DataKey};
};

}  // namespace vt

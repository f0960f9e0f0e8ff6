/*
 * Answers name, description and event list from one row per character, held in a DesignerTable
 * that SetData fills. The language is asked for on every text call, so a switch shows at once
 * without reloading the table.
 */
#include "data/repositories/CharacterInfoRepository.hpp"

#include "data/repositories/ports/ICharacterInfoDataStore.hpp"
#include "domain/LocalizeManager.hpp"

namespace vt {

CharacterInfoRepository::CharacterInfoRepository(std::shared_ptr<ICharacterInfoDataStore> dataStore,
                                                 std::shared_ptr<const LocalizeManager> localize)
    : _dataStore(std::move(dataStore)), _localize(std::move(localize)) {}

void CharacterInfoRepository::SetData(const MasterData& data) {
    // The data store does the parsing; if it throws, the table keeps its earlier rows.
    _table.SetData(data, [this](const std::string& json) { return _dataStore->ExecuteJson(json); });
}

bool CharacterInfoRepository::IsEnglish() const {
    return _localize->IsEnglish();
}

std::string CharacterInfoRepository::CharacterName(CharacterEnum character) const {
    const CharacterInfo& row = _table.At(character);
    return IsEnglish() ? row.name_english : row.name;
}

std::string CharacterInfoRepository::Description(CharacterEnum character) const {
    const CharacterInfo& row = _table.At(character);
    return IsEnglish() ? row.description_english : row.description;
}

const std::vector<ScenarioInfo>& CharacterInfoRepository::ScenarioInfoList(
    CharacterEnum character) const {
    // Refers into the table itself, so the reference must not be kept past the next successful
    // SetData, which replaces the rows.
    return _table.At(character).events;
}

}  // namespace vt

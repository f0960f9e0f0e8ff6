/*
 * Serves ending comments and figures out of a table keyed by event; SetData replaces the rows
 * through the data store's JSON parser, and both readers look the key up anew on each call.
 */
#include "data/repositories/EndingInfoRepository.hpp"

#include "data/repositories/ports/IEndingInfoDataStore.hpp"
#include "domain/EnumExtensions.hpp"
#include "domain/LocalizeManager.hpp"

namespace vt {

EndingInfoRepository::EndingInfoRepository(std::shared_ptr<IEndingInfoDataStore> dataStore,
                                           std::shared_ptr<const LocalizeManager> localize)
    : _dataStore(std::move(dataStore)), _localize(std::move(localize)) {}

void EndingInfoRepository::SetData(const MasterData& data) {
    _table.SetData(data, [this](const std::string& json) { return _dataStore->ExecuteJson(json); });
}

std::string EndingInfoRepository::Comment(EventKey eventKey) const {
    const EndingInfo& row = _table.At(eventKey);
    // The language is asked here and not in SetData, so a language switch needs no reload.
    return _localize->IsEnglish() ? row.English : row.Comment;
}

vt::EndingFigure EndingInfoRepository::EndingFigure(EventKey eventKey) const {
    return ToEnumOrDefault<vt::EndingFigure>(_table.At(eventKey).EndingFigure);
}

}  // namespace vt

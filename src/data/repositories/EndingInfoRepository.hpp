#pragma once
// The endings' designer table ("EndingInfo") for the ending screen: each
// ending's comment in the current language and the figure shown with it.
//
// Built once for the run with an empty table; the master-data fetch hands it
// every new set of tables. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/repositories/DesignerTable.hpp"
#include "domain/EndingInfo.hpp"
#include "usecases/ports/repositories/IEndingInfoRepository.hpp"

namespace vt {

class IEndingInfoDataStore;
class LocalizeManager;

class EndingInfoRepository final : public IEndingInfoRepository {
public:
    static constexpr std::string_view DataKey = "EndingInfo";

    // The comments answer in the language current in `localize` at each call.
    EndingInfoRepository(std::shared_ptr<IEndingInfoDataStore> dataStore,
                         std::shared_ptr<const LocalizeManager> localize);

    bool IsReady() const override { return _table.IsReady(); }
    void SetData(const MasterData& data) override;

    // Each fails (out of range) for a key without a row.
    std::string Comment(EventKey eventKey) const override;
    // The row's figure; `Human` when its text names no figure.
    vt::EndingFigure EndingFigure(EventKey eventKey) const override;

private:
    std::shared_ptr<IEndingInfoDataStore> _dataStore;
    std::shared_ptr<const LocalizeManager> _localize;
    DesignerTable<std::map<EventKey, EndingInfo>> _table{DataKey};
};

}  // namespace vt

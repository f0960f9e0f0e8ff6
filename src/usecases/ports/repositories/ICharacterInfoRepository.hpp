#pragma once
// The characters' designer table: names, descriptions and each character's
// list of story events for the character screen.
//
// Like every designer-table repository it is not ready until the first
// successful `SetData`, and then stays ready for the run; `SetData` takes its
// table ("CharacterViewData") out of the master data and replaces the whole
// table, or fails and leaves the old table as it was. The readers fail for a
// character without a row.

#include <string>
#include <vector>

#include "domain/Enumerations.hpp"
#include "domain/ScenarioInfo.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

class ICharacterInfoRepository {
public:
    virtual ~ICharacterInfoRepository() = default;
    // Whether the table has been loaded.
    virtual bool IsReady() const = 0;
    virtual void SetData(const MasterData& data) = 0;
    // The English name when the language is English, else the Japanese name.
    virtual std::string CharacterName(CharacterEnum character) const = 0;
    // The description in the current language.
    virtual std::string Description(CharacterEnum character) const = 0;
    // The character's event list as the table holds it, read-only: a caller
    // that changes entries (hiding a title, say) works on its own copy, so the
    // table stays as it was loaded. Valid until the next `SetData`.
    virtual const std::vector<ScenarioInfo>& ScenarioInfoList(CharacterEnum character) const = 0;
};

}  // namespace vt

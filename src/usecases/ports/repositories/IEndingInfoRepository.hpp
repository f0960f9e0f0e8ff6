#pragma once
// The endings' designer table ("EndingInfo"): the comment and the figure of
// each ending. A designer-table repository (see `ICharacterInfoRepository`);
// the readers fail for a key without a row.

#include <string>

#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

class IEndingInfoRepository {
public:
    virtual ~IEndingInfoRepository() = default;
    virtual bool IsReady() const = 0;
    virtual void SetData(const MasterData& data) = 0;
    // The ending's comment in the current language.
    virtual std::string Comment(EventKey eventKey) const = 0;
    // The figure shown on the ending screen.
    virtual vt::EndingFigure EndingFigure(EventKey eventKey) const = 0;
};

}  // namespace vt

/*
 * Comments and figures are two independent maps, so an ending needs an entry in both before both
 * readers can answer. SetData leaves the two maps alone.
 */
#pragma once
// A recording fake of the endings' table: rows the test fills in.

#include <map>
#include <string>

#include "support/FakeTables.hpp"
#include "usecases/ports/repositories/IEndingInfoRepository.hpp"

namespace vt::fakes {

class FakeEndingInfoRepository final : public IEndingInfoRepository, public FakeDesignerTable {
public:
    std::map<EventKey, std::string> Comments;
    // The vt:: prefix is needed because the method EndingFigure hides the type of that name inside
    // this class.
    std::map<EventKey, vt::EndingFigure> Figures;

    bool IsReady() const override { return Ready; }
    void SetData(const MasterData& data) override { LoadTable(data); }
    std::string Comment(EventKey eventKey) const override {
        return RowOf(Comments, eventKey, "EndingInfo");
    }
    vt::EndingFigure EndingFigure(EventKey eventKey) const override {
        return RowOf(Figures, eventKey, "EndingInfo");
    }
};

}  // namespace vt::fakes

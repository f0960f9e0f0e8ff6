/*
 * Answers from three separate maps keyed by character, with the ready flag and the master-data
 * loading taken from FakeDesignerTable. The three lookups name the same table although their
 * columns are stored apart, so filling Names alone does not give a character a description or
 * scenarios.
 */
#pragma once
// A recording fake of the characters' table: rows the test fills in.

#include <map>
#include <string>
#include <vector>

#include "support/FakeTables.hpp"
#include "usecases/ports/repositories/ICharacterInfoRepository.hpp"

namespace vt::fakes {

class FakeCharacterInfoRepository final : public ICharacterInfoRepository,
                                          public FakeDesignerTable {
public:
    std::map<CharacterEnum, std::string> Names;
    std::map<CharacterEnum, std::string> Descriptions;
    std::map<CharacterEnum, std::vector<ScenarioInfo>> ScenarioInfos;

    bool IsReady() const override { return Ready; }
    // The data goes to the base class only; the maps keep what the test put in them.
    void SetData(const MasterData& data) override { LoadTable(data); }
    std::string CharacterName(CharacterEnum character) const override {
        return RowOf(Names, character, "CharacterViewData");
    }
    std::string Description(CharacterEnum character) const override {
        return RowOf(Descriptions, character, "CharacterViewData");
    }
    const std::vector<ScenarioInfo>& ScenarioInfoList(CharacterEnum character) const override {
        return RowOf(ScenarioInfos, character, "CharacterViewData");
    }
};

}  // namespace vt::fakes

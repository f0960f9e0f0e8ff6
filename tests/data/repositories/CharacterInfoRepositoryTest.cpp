/*
 * Checks that names and descriptions follow the current language, that event lists are handed out
 * by reference, and that a character without a row throws. The fixture starts with empty tables,
 * so a test that wants rows calls SetData itself before its lookups.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SampleDesignerTables.hpp"

namespace vt {
namespace {

class CharacterInfoRepositoryTest : public ::testing::Test {
protected:
    testing::DesignerTableRepositories _tables;
    // Refers into `_tables`, which therefore has to stay declared before it.
    CharacterInfoRepository& _repository = _tables.characterInfo;
};

TEST_F(CharacterInfoRepositoryTest, AnswersInTheLanguageCurrentAtTheCall) {
    _repository.SetData(testing::SampleMasterData());
    EXPECT_EQ(_repository.CharacterName(CharacterEnum::Daikoku), "大黒");
    EXPECT_EQ(_repository.Description(CharacterEnum::Daikoku), "船の料理番");
    _tables.localize->ChangeLanguage(Language::English);
    EXPECT_EQ(_repository.CharacterName(CharacterEnum::Daikoku), "Daikoku");
    EXPECT_EQ(_repository.Description(CharacterEnum::Ebisu), "The angler");
}

TEST_F(CharacterInfoRepositoryTest, TheEventListIsTheStoredOne) {
    _repository.SetData(testing::SampleMasterData());
    const auto& events = _repository.ScenarioInfoList(CharacterEnum::Daikoku);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].EventKey(), "D_CHUSAN");
    EXPECT_EQ(events[1].Id(), 103);
    // The same address twice shows that callers get the stored list, not a fresh copy.
    EXPECT_EQ(&events, &_repository.ScenarioInfoList(CharacterEnum::Daikoku));
    EXPECT_TRUE(_repository.ScenarioInfoList(CharacterEnum::Ebisu).empty());
}

TEST_F(CharacterInfoRepositoryTest, ACharacterWithoutARowFails) {
    // Before any SetData no character has a row, so this lookup fails like the later ones.
    EXPECT_THROW(_repository.CharacterName(CharacterEnum::Daikoku), std::out_of_range);
    _repository.SetData(testing::SampleMasterData());
    EXPECT_THROW(_repository.CharacterName(CharacterEnum::Jurojin), std::out_of_range);
    EXPECT_THROW(_repository.ScenarioInfoList(CharacterEnum::Player), std::out_of_range);
}

}  // namespace
}  // namespace vt

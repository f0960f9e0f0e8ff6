/*
 * Checks the loading rules the designer table repositories share: readiness, a missing table, a
 * failed parse and a replacement. SetData on the whole set feeds every repository, while SetData
 * on one member loads that table alone, which lets a test break one table and watch the rest.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SampleDesignerTables.hpp"
#include "data/datastores/DesignerTableRows.hpp"
#include "data/json/JsonErrors.hpp"
#include "data/repositories/DesignerTable.hpp"

namespace vt {
namespace {

TEST(DesignerTable, TheRepositoriesAreReadyOnlyOnceTheirTableLoaded) {
    testing::DesignerTableRepositories tables;
    EXPECT_FALSE(tables.characterInfo.IsReady());
    EXPECT_FALSE(tables.position.IsReady());
    tables.SetData(testing::SampleMasterData());
    EXPECT_TRUE(tables.AllReady());
}

TEST(DesignerTable, ATableMissingFromTheMasterDataFailsAndChangesNothing) {
    testing::DesignerTableRepositories tables;
    MasterData data = testing::SampleMasterData();
    data.erase("EventContentV1");
    EXPECT_THROW(tables.eventContent.SetData(data), std::out_of_range);
    EXPECT_FALSE(tables.eventContent.IsReady());
    // The same incomplete data still serves this repository, because it reads its own table and
    // not the erased one.
    EXPECT_NO_THROW(tables.eventCondition.SetData(data));
}

TEST(DesignerTable, ATableThatFailsToParseLeavesTheLastGoodTable) {
    testing::DesignerTableRepositories tables;
    tables.SetData(testing::SampleMasterData());

    MasterData broken = testing::SampleMasterData();
    // Cut off in the middle of a row, so the JSON reader itself fails.
    broken["EventCondition"] = "[{\"eventKey\":";
    // Well-formed JSON that lists Daikoku twice; the refusal comes from the table, hence the
    // different error type.
    broken["CharacterViewData"] = R"([{"type":"Daikoku"},{"type":"Daikoku","name":"x"}])";
    EXPECT_THROW(tables.eventCondition.SetData(broken), json::JsonParseError);
    EXPECT_THROW(tables.characterInfo.SetData(broken), DesignerTableError);

    EXPECT_TRUE(tables.eventCondition.IsReady());
    // The old rows still answer, so a load must not touch the stored table until the new one has
    // been read completely.
    EXPECT_TRUE(tables.eventCondition.ExistGameFieldCondition(EventKey::D_CHUSAN));
    EXPECT_TRUE(tables.characterInfo.IsReady());
    EXPECT_EQ(tables.characterInfo.CharacterName(CharacterEnum::Daikoku), "大黒");
}

TEST(DesignerTable, ANewTableReplacesTheOldOneWhole) {
    testing::DesignerTableRepositories tables;
    tables.SetData(testing::SampleMasterData());
    MasterData next = testing::SampleMasterData();
    next["EventCondition"] = R"([{"eventKey":"D_OKURIMONO","enter":true}])";
    tables.eventCondition.SetData(next);
    EXPECT_TRUE(tables.eventCondition.ExistGameFieldCondition(EventKey::D_OKURIMONO));
    // Rows are not merged: D_CHUSAN was in the old table but not in the new one, so it is gone.
    EXPECT_THROW(tables.eventCondition.ExistGameFieldCondition(EventKey::D_CHUSAN),
                 std::out_of_range);
}

}  // namespace
}  // namespace vt

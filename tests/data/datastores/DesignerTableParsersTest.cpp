/*
 * Feeds JSON text to the parsers of the designer tables and checks which rows survive. Each parser
 * turns an array of rows into a map by character or event, and has its own rule for two rows with
 * one key: refuse the table, keep the first or keep the last. A row that cannot be read costs only
 * itself and a warning, while a text that is no array fails the whole table. Log captures count
 * the warnings.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/datastores/CharacterInfoDataStore.hpp"
#include "data/datastores/CharactersPositionDataStore.hpp"
#include "data/datastores/DesignerTableRows.hpp"
#include "data/datastores/EndingInfoDataStore.hpp"
#include "data/datastores/EventConditionDataStore.hpp"
#include "data/datastores/EventContentDataStore.hpp"
#include "log/Log.hpp"

namespace vt {
namespace {

using log::Severity;

// Rows 0 and 2 are equal in full, so dropping one loses nothing and two characters remain. In the
// second table the names differ, so neither row can be chosen and the whole table fails.
TEST(CharacterInfoDataStore, DropsARepeatedRowButRejectsTwoDifferentRowsOfOneCharacter) {
    CharacterInfoDataStore store;
    const auto characters = store.ExecuteJson(R"([
        {"type":"Daikoku","name":"大黒","events":[{"EventKey":"D_CHUSAN","Section":1}]},
        {"type":"Ebisu","name":"恵比寿"},
        {"type":"Daikoku","name":"大黒","events":[{"EventKey":"D_CHUSAN","Section":1}]}])");
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters.at(CharacterEnum::Daikoku).name, "大黒");
    ASSERT_EQ(characters.at(CharacterEnum::Daikoku).events.size(), 1u);
    EXPECT_EQ(characters.at(CharacterEnum::Ebisu).name, "恵比寿");

    EXPECT_THROW(store.ExecuteJson(R"([{"type":"Daikoku","name":"大黒"},
                                       {"type":"Daikoku","name":"大國"}])"),
                 DesignerTableError);
}

TEST(CharactersPositionDataStore, KeepsEntriesInTableOrderAndRejectsASecondRowOfOneCharacter) {
    CharactersPositionDataStore store;
    const auto schedules = store.ExecuteJson(R"([
        {"character":"Hotei","data":[{"Month":0,"Hour":8,"Sunny":"Deck","Rainy":"Archive"},
                                     {"Month":0,"Hour":6,"Sunny":"Cafeteria"}]}])");
    ASSERT_EQ(schedules.size(), 1u);
    const auto& hotei = schedules.at(CharacterEnum::Hotei);
    ASSERT_EQ(hotei.size(), 2u);
    // Hour 8 stays ahead of hour 6: the entries are not sorted, so a reader must not expect them
    // in order of time.
    EXPECT_EQ(hotei[0], CharactersPosition(0, 8, SceneName::Deck, SceneName::Archive));
    // The second entry has no "Rainy" field, which reads as SceneName::Common.
    EXPECT_EQ(hotei[1], CharactersPosition(0, 6, SceneName::Cafeteria, SceneName::Common));

    // Even an identical second row is refused: which schedule is meant cannot be told.
    const std::string twice =
        R"([{"character":"Hotei","data":[]},{"character":"Hotei","data":[]}])";
    EXPECT_THROW(store.ExecuteJson(twice), DesignerTableError);
}

TEST(EndingInfoDataStore, TheLaterOfTwoRowsForOneEndingWinsAfterRepeatsAreDropped) {
    EndingInfoDataStore store;
    // Row 2 repeats row 0 and is dropped, so row 1 stays the later one; "1900" is
    // the number of D_KOWARERUKOTONONAI.
    const auto endings = store.ExecuteJson(R"([
        {"EventKey":"D_KOWARERUKOTONONAI","Comment":"古い","English":"Old","EndingFigure":"Human"},
        {"EventKey":"1900","Comment":"新しい","English":"New","EndingFigure":"Goddess"},
        {"EventKey":"D_KOWARERUKOTONONAI","Comment":"古い","English":"Old","EndingFigure":"Human"},
        {"EventKey":"D_HAKAITOSOZO","Comment":"破壊","English":"Ruin","EndingFigure":"Evil"}])");
    ASSERT_EQ(endings.size(), 2u);
    // Rows 0 and 1 are left for this ending and row 1 overwrites row 0. Without the removal of
    // repeats, row 2 would come last and bring "Old" back.
    EXPECT_EQ(endings.at(EventKey::D_KOWARERUKOTONONAI).English, "New");
    // The map is keyed by the parsed event, but the row keeps its key text as it was written.
    EXPECT_EQ(endings.at(EventKey::D_KOWARERUKOTONONAI).EventKey, "1900");
    EXPECT_EQ(endings.at(EventKey::D_HAKAITOSOZO).EndingFigure, "Evil");
}

// Two rules apply in turn. Rows 0 and 1 share the key text, so the first counts and startMonth is
// 2. "D_GOCHISO" and "1010" are different texts for one event, so both rows pass the first rule
// and the later one wins with 4.
TEST(EventConditionDataStore, TheFirstRowOfAKeyTextCountsAndALaterSpellingOfTheKeyWins) {
    EventConditionDataStore store;
    const auto conditions = store.ExecuteJson(R"([
        {"eventKey":"D_CHUSAN","startMonth":2},
        {"eventKey":"D_CHUSAN","startMonth":5},
        {"eventKey":"D_GOCHISO","startMonth":3},
        {"eventKey":"1010","startMonth":4}])");
    ASSERT_EQ(conditions.size(), 2u);
    EXPECT_EQ(conditions.at(EventKey::D_CHUSAN).startMonth, 2);
    EXPECT_EQ(conditions.at(EventKey::D_GOCHISO).startMonth, 4);
}

TEST(EventContentDataStore, TheFirstRowOfAKeyTextCounts) {
    EventContentDataStore store;
    const auto contents = store.ExecuteJson(R"([
        {"eventKey":"E_TOKKUN","title":"特訓"},
        {"eventKey":"E_TOKKUN","title":"別の"}])");
    ASSERT_EQ(contents.size(), 1u);
    EXPECT_EQ(contents.at(EventKey::E_TOKKUN).title, "特訓");
}

// Of the six rows, 0 and 5 load. Row 1 names an unknown event, row 2 an unknown field name, row 3
// has a text where a number belongs, and row 4 is no object.
TEST(DesignerTableParsers, AnUnparsableRowOrKeyIsSkippedWithAWarningAndTheRestLoads) {
    log::Capture captured;
    EventContentDataStore store;
    const auto contents = store.ExecuteJson(R"([
        {"eventKey":"E_TOKKUN","title":"特訓"},
        {"eventKey":"E_NO_SUCH_EVENT","title":"?"},
        {"eventKey":"E_FUTATABI","firstFieldName":"Kitchen"},
        {"eventKey":"E_ZENYA","firstX":"far"},
        42,
        {"eventKey":"E_ZENYA","title":"前夜"}])");
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents.at(EventKey::E_TOKKUN).title, "特訓");
    // The row that failed to read does not hold the key text against a later row.
    EXPECT_EQ(contents.at(EventKey::E_ZENYA).title, "前夜");

    // One warning per skipped row, naming the table, the row and why.
    EXPECT_EQ(captured.Count(Severity::Warning), 4);
    for (const std::string expected :
         {"EventContentV1: row 1 skipped: \"E_NO_SUCH_EVENT\" names no event",
          "EventContentV1: row 2 (eventKey \"E_FUTATABI\") skipped: Requested value 'Kitchen'",
          "EventContentV1: row 3 (eventKey \"E_ZENYA\") skipped: firstX:",
          "EventContentV1: row 4 skipped: a row must be an object"}) {
        EXPECT_EQ(captured.Count(Severity::Warning, expected), 1) << expected;
    }
}

TEST(DesignerTableParsers, ATableReadTwiceForAFloatWarnsOncePerSkippedRow) {
    // 7.038531e-26 lies halfway between two floats as a double, so the table's
    // text is read a second time for it.
    log::Capture captured;
    const auto contents = EventContentDataStore().ExecuteJson(R"([
        {"eventKey":"E_FUTATABI","firstFieldName":"Kitchen"},
        {"eventKey":"E_TOKKUN","firstX":7.038531e-26}])");
    ASSERT_EQ(contents.size(), 1u);
    // The f suffix makes the expected value round straight from decimal to float. Going through
    // double first could end on the neighbouring float.
    EXPECT_EQ(contents.at(EventKey::E_TOKKUN).firstX, 7.038531e-26f);
    EXPECT_EQ(captured.Count(Severity::Warning), 1);
}

// Each table pairs one bad row with one good row, so a size of 1 shows both that the bad row went
// and that the table survived.
TEST(DesignerTableParsers, EveryParserSkipsARowItCannotRead) {
    log::Capture captured;
    EXPECT_EQ(
        CharacterInfoDataStore().ExecuteJson(R"([{"type":"Nobody"},{"type":"Benten"}])").size(),
        1u);
    // One null entry in "data" drops the whole row for Hotei, not just the entry. The row for
    // Benten has no "data" and is still accepted.
    EXPECT_EQ(CharactersPositionDataStore()
                  .ExecuteJson(R"([{"character":"Hotei","data":[null]},{"character":"Benten"}])")
                  .size(),
              1u);
    EXPECT_EQ(EndingInfoDataStore()
                  .ExecuteJson(R"([{"EventKey":"B_NONE"},{"EventKey":"D_HAKAITOSOZO"}])")
                  .size(),
              1u);
    EXPECT_EQ(
        EventConditionDataStore()
            .ExecuteJson(R"([{"eventKey":"D_CHUSAN","weather":"Foggy"},{"eventKey":"D_FUZAI"}])")
            .size(),
        1u);
    // Warnings carry the table's name, which can differ from the class: CharacterInfoDataStore
    // reports as CharacterViewData.
    EXPECT_EQ(captured.Count(Severity::Warning, "CharacterViewData: row 0"), 1);
    EXPECT_EQ(captured.Count(Severity::Warning, "CharactersPosition: row 0"), 1);
    EXPECT_EQ(captured.Count(Severity::Warning, "EndingInfo: row 0"), 1);
    EXPECT_EQ(captured.Count(Severity::Warning, "EventCondition: row 0"), 1);
}

// These are an empty text, a lone object, null and an array cut off in its first row. None gives a
// list of rows to skip from, so the parser throws, whereas an empty array is a valid table without
// rows.
TEST(DesignerTableParsers, ATextThatIsNoArrayOfRowsFailsTheTable) {
    for (const std::string text : {"", "{\"eventKey\":\"D_CHUSAN\"}", "null", "[{\"eventKey\":"}) {
        EXPECT_THROW(EventConditionDataStore().ExecuteJson(text), json::JsonParseError) << text;
    }
    EXPECT_TRUE(EventConditionDataStore().ExecuteJson("[]").empty());
}

}  // namespace
}  // namespace vt

/*
 * Decodes and encodes the rows of the designers' tables as JSON text and compares them with rows
 * built in code. Keys that are left out take the field's default, and encoding writes those
 * defaults out with the keys in a fixed order. An undefined enumeration name, a null in place of a
 * row object or a value of the wrong kind throws and fails the whole table. Names held as plain
 * strings are not checked at this level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/json/DesignerTableForms.hpp"

namespace vt::json {
namespace {

TEST(DesignerTableForms, ACharacterRowReadsItsEventsThroughTheConstructor) {
    // The event in the text has the Id 5 and the Title "a". Neither may come through, so a reader
    // that simply copied the fields would fail the checks below.
    const auto rows = DecodeText<std::vector<CharacterInfo>>(
        R"([{"type":"Daikoku","name":"大黒","name_english":"Daikoku","description":"d",)"
        R"("description_english":"e","events":[{"EventKey":"D_CHUSAN","Id":5,"Title":"a",)"
        R"("Condition":"c","ConditionEnglish":"ce","Section":2}]},)"
        R"({"type":"Ebisu"},{"type":"Benten","events":null}])");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].type, CharacterEnum::Daikoku);
    EXPECT_EQ(rows[0].name, "大黒");
    ASSERT_EQ(rows[0].events.size(), 1u);
    // The list number comes from the key and the title stays empty.
    EXPECT_EQ(rows[0].events[0].Id(), 103);
    EXPECT_EQ(rows[0].events[0].Title(), "");
    EXPECT_EQ(rows[0].events[0].Condition(), "c");
    EXPECT_EQ(rows[0].events[0].Section(), 2);
    // A missing list and a null list both read as an empty one.
    EXPECT_TRUE(rows[1].events.empty());
    EXPECT_EQ(rows[1].name, "");
    EXPECT_TRUE(rows[2].events.empty());
}

TEST(DesignerTableForms, RowsAreWrittenWithTheirKeysInOrder) {
    CharacterInfo info(CharacterEnum::Hotei, "布袋", "Hotei", "d", "e");
    // Built with the number 0, yet written as 103 below: the number follows from the key here too.
    info.events.emplace_back(0, "D_CHUSAN", "", "c", "ce", 1);
    // The neighbouring raw strings join into one text. It is compared as a whole, so the key order
    // and the absence of spaces are part of the format.
    EXPECT_EQ(EncodeText(info),
              R"({"type":"Hotei","name":"布袋","name_english":"Hotei","description":"d",)"
              R"("description_english":"e","events":[{"EventKey":"D_CHUSAN","Id":103,)"
              R"("Title":"","Condition":"c","ConditionEnglish":"ce","Section":1}]})");
    EXPECT_EQ(EncodeText(EndingInfo("D_NORENWAKE", "c", "e", "Goddess")),
              R"({"EventKey":"D_NORENWAKE","Comment":"c","English":"e","EndingFigure":"Goddess"})");
    // Keys missing from the text leave their fields empty and are no error.
    EXPECT_EQ(DecodeText<EndingInfo>(R"({"Comment":"c"})"), EndingInfo("", "c", "", ""));
}

TEST(DesignerTableForms, AConditionRowWithOnlyItsKeyHasTheDefaults) {
    const EventCondition row = DecodeText<EventCondition>(R"({"eventKey":"D_CHUSAN"})");
    // The expected row is default-constructed with only its key set, so every other field compared
    // must have kept its default.
    EXPECT_TRUE(row.HasSameFields([] {
        EventCondition expected;
        expected.eventKey = "D_CHUSAN";
        return expected;
    }()));
    // Left out, the end of the time range is its last minute, 23:59, and not zero.
    EXPECT_EQ(row.endMonth, 11);
    EXPECT_EQ(row.endHour, 23);
    EXPECT_EQ(row.endMinute, 59);
    // The weather is optional: both a missing key and an explicit null mean that none is set,
    // which differs from naming a weather.
    EXPECT_EQ(row.weather, std::nullopt);
    EXPECT_EQ(DecodeText<EventCondition>(R"({"weather":null})").weather, std::nullopt);
    EXPECT_EQ(DecodeText<EventCondition>(R"({"weather":"Rainy"})").weather, Weather::Type::Rainy);
}

TEST(DesignerTableForms, ConditionAndContentRowsRoundTrip) {
    EventCondition condition;
    condition.eventKey = "E_TSURUMONO";
    condition.enter = true;
    condition.fieldName = SceneName::Deck;
    condition.startMonth = 2;
    condition.weather = Weather::Type::Snowy;
    condition.events = {"G_OPENING"};
    condition.target = "Ebisu";
    condition.interest = {"Ebisu:Red"};
    condition.eventFlag = {"flag==true"};
    const std::string conditionText = EncodeText(condition);
    // The hours and minutes were not set above but are written all the same, with their defaults
    // of 0:00 to 23:59.
    EXPECT_EQ(conditionText,
              R"({"eventKey":"E_TSURUMONO","enter":true,"fieldName":"Deck","startMonth":2,)"
              R"("endMonth":11,"startHour":0,"startMinute":0,"endHour":23,"endMinute":59,)"
              R"("weather":"Snowy","events":["G_OPENING"],"target":"Ebisu",)"
              R"("interest":["Ebisu:Red"],"eventFlag":["flag==true"]})");
    EXPECT_TRUE(DecodeText<EventCondition>(conditionText).HasSameFields(condition));

    EventContent content;
    content.eventKey = "D_CHUSAN";
    content.title = "昼餐";
    content.firstFieldName = SceneName::Cafeteria;
    // 1.5 and -0.25 are exact in binary, so their text is short and the value read back is
    // identical.
    content.firstX = 1.5f;
    content.firstY = -0.25f;
    content.firstDirection = Direction::Type::Back;
    content.lastFieldName = SceneName::Deck;
    content.isDarkening = true;
    content.next = "D_OKURIMONO";
    content.subs = {CharacterEnum::Ebisu, CharacterEnum::Benten};
    const std::string contentText = EncodeText(content);
    // Fields left alone are written as well: an empty title_english, coordinates as a bare 0 and
    // the direction Empty.
    EXPECT_EQ(contentText, R"({"eventKey":"D_CHUSAN","title":"昼餐","title_english":"",)"
                           R"("firstFieldName":"Cafeteria","firstX":1.5,"firstY":-0.25,)"
                           R"("firstDirection":"Back","lastFieldName":"Deck","lastX":0,"lastY":0,)"
                           R"("lastDirection":"Empty","isDarkening":true,"next":"D_OKURIMONO",)"
                           R"("subs":["Ebisu","Benten"]})");
    EXPECT_TRUE(DecodeText<EventContent>(contentText).HasSameFields(content));
}

TEST(DesignerTableForms, ScheduleRows) {
    const auto rows = DecodeText<std::vector<CharactersPositionData>>(
        R"([{"character":"Jurojin","data":[{"Month":1,"Hour":8},)"
        R"({"Month":2,"Hour":9,"Sunny":"Deck","Rainy":"Archive"}]}])");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].character, CharacterEnum::Jurojin);
    // The first row names no scene for either weather and gets Common for both.
    EXPECT_EQ(rows[0].data,
              (std::vector<CharactersPosition>{{1, 8, SceneName::Common, SceneName::Common},
                                               {2, 9, SceneName::Deck, SceneName::Archive}}));
    // Encoding does not restore the shorter input: the two scenes missing from the first row are
    // now written out as Common.
    EXPECT_EQ(EncodeText(rows), R"([{"character":"Jurojin","data":[)"
                                R"({"Month":1,"Hour":8,"Sunny":"Common","Rainy":"Common"},)"
                                R"({"Month":2,"Hour":9,"Sunny":"Deck","Rainy":"Archive"}]}])");
    // An object without keys is a valid row and equals a default-constructed one.
    EXPECT_EQ(DecodeText<CharactersPositionData>("{}"), CharactersPositionData{});
}

TEST(DesignerTableForms, ABrokenRowFailsTheWholeTable) {
    try {
        // The first row is fine and only the second names an undefined character. The call still
        // throws, so no partial table is returned.
        DecodeText<std::vector<CharacterInfo>>(R"([{"type":"Daikoku"},{"type":"Okuni"}])");
        ADD_FAILURE() << "an undefined character was read";
    } catch (const JsonUndefinedNameError& error) {
        // The message quotes the offending name, which makes the bad entry findable in a large
        // table.
        EXPECT_STREQ(error.what(), "Requested value 'Okuni' was not found.");
    }
    // The undefined name sits one level deeper, in a list inside the row, and fails the table in
    // the same way.
    EXPECT_THROW(DecodeText<std::vector<EventContent>>(R"([{"subs":["Daikoku","Nobody"]}])"),
                 JsonUndefinedNameError);
    // A null element is refused because a row has to be an object, although a null in place of the
    // whole list reads as empty.
    EXPECT_THROW(DecodeText<CharacterInfo>(R"({"events":[null]})"), JsonValueTypeNullError);
    EXPECT_THROW(DecodeText<CharactersPositionData>(R"({"data":[null]})"), JsonValueTypeNullError);
    // A number in quotes is not converted; it counts as the wrong kind of value.
    EXPECT_THROW(DecodeText<std::vector<EventCondition>>(R"([{"startMonth":"1"}])"),
                 JsonParseError);
    // Event names held as plain strings are left to the repositories.
    EXPECT_EQ(DecodeText<EventCondition>(R"({"eventKey":"NO_SUCH_EVENT"})").eventKey,
              "NO_SUCH_EVENT");
    // At the top level, null stands for a table without rows.
    EXPECT_TRUE(DecodeText<std::vector<EventContent>>("null").empty());
}

}  // namespace
}  // namespace vt::json

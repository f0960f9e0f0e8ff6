/*
 * Guards the stored form of save slots, event snapshots and system data. Fresh records are
 * compared with whole fixed texts, so a changed key, order or default value shows up at once.
 * Filled records go through EncodeText and DecodeText and must come back equal, and for a save
 * slot also with its members reversed by MembersBackwards, which parses the text and writes it
 * anew through Compact. The remaining cases separate absent members, present nulls and bad values,
 * since each has its own outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/json/JsonDocument.hpp"
#include "data/json/SaveRecordForms.hpp"

namespace vt::json {
namespace {

// Member order counts, as the encoded text is compared as a whole. Enums are stored by name, and a
// fresh slot's empty maps are written as {} and its empty lists as [].
const std::string FreshSaveDataText =
    R"({"PlayersName":"","SceneName":"Common","Coordinate":{"x":0,"y":0},"Direction":"Empty",)"
    R"("Month":0,"Hour":0,"Minute":0,"Hp":0,"MaxHp":0,"EventList":[],"EndingCharacterList":[],)"
    R"("Weather":{},"Interests":{},"CharacterOverride":{},"LatestDish":"Breakfast",)"
    R"("LatestMealDate":{"MonthValue":0},"BaseScene":"Daily","DateTime":"0001-01-01 00:00:00"})";

// The three character maps list seven characters, while Animations has the player as well. The
// camera coordinates of -2147483648 stand for no position: a snapshot that keeps them answers
// false to HasCameraPosition.
const std::string FreshEventSaveDataText =
    R"({"EventKey":"EMPTY",)"
    R"("CharacterScenes":{"Daikoku":"Common","Ebisu":"Common","Benten":"Common",)"
    R"("Vishamon":"Common","Hotei":"Common","Fukurokuju":"Common","Jurojin":"Common"},)"
    R"("CharacterPositions":{"Daikoku":{"x":0,"y":0},"Ebisu":{"x":0,"y":0},)"
    R"("Benten":{"x":0,"y":0},"Vishamon":{"x":0,"y":0},"Hotei":{"x":0,"y":0},)"
    R"("Fukurokuju":{"x":0,"y":0},"Jurojin":{"x":0,"y":0}},)"
    R"("CharacterDirections":{"Daikoku":"Empty","Ebisu":"Empty","Benten":"Empty",)"
    R"("Vishamon":"Empty","Hotei":"Empty","Fukurokuju":"Empty","Jurojin":"Empty"},)"
    R"("Animations":{"Player":"Walking","Daikoku":"Walking","Ebisu":"Walking",)"
    R"("Benten":"Walking","Vishamon":"Walking","Hotei":"Walking","Fukurokuju":"Walking",)"
    R"("Jurojin":"Walking"},)"
    R"("ImageEffects":[],"EffectIntensities":[],"EffectOptions":[],"IsFaded":false,)"
    R"("CameraPosition":{"x":-2147483648,"y":-2147483648},"IncrementedDateCount":0})";

// A slot late in the year: every month with events and weather, every character
// with an interest and a forced room.
SaveData LateSave() {
    std::vector<std::vector<EventKey>> days(12, {EventKey::G_OPENING, EventKey::D_CHUSAN});
    // The last month gets a shorter list than the others, so lists of unequal length are covered
    // too.
    days[11] = {EventKey::E_KICHIJOKEKA_P01};
    std::map<std::int32_t, Weather::Type> weather;
    std::map<CharacterEnum, std::int32_t> interests;
    std::map<CharacterEnum, OverrideSceneInfo> overrides;
    for (std::int32_t month = 0; month < 12; ++month) {
        // The types repeat every three months: month 4 gives 4 % 3 = 1, Rainy, and month 11 gives
        // 2, Snowy.
        weather[month] = static_cast<Weather::Type>(month % 3);
    }
    for (std::int32_t c = 1; c <= 7; ++c) {
        // Each character gets a different value, from 14 to 98, so entries swapped between
        // characters would break the comparison.
        interests[static_cast<CharacterEnum>(c)] = 14 * c;
        overrides[static_cast<CharacterEnum>(c)] =
            OverrideSceneInfo(SceneName::Deck, OverrideSceneExpired::Day);
    }
    // The name ends in a line feed to bring in an escape, and the coordinate pairs a fraction with
    // a large whole number to cover both ways a float is written.
    return SaveData("睦月\n", SceneName::Cafeteria, {0.1f, -2147483648.0f}, Direction::Type::Left,
                    11, 23, 59, 120, 100, std::move(days), {CharacterEnum::Hotei},
                    std::move(weather), std::move(interests), std::move(overrides), Dish::Dinner,
                    GameDate(10), SceneName::Event, "2024-03-05 14:07:09");
}

// The compact text of a value of a parsed document.
std::string Compact(const JsonValue& value) {
    std::string out;
    // Whole numbers keep their own kinds so that they are printed without passing through a
    // double, which cannot hold every 64-bit value.
    switch (value.Kind()) {
        case JsonKind::Null:
            return "null";
        case JsonKind::Bool:
            return value.Bool() ? "true" : "false";
        case JsonKind::Integer:
            return std::to_string(value.Integer());
        case JsonKind::Unsigned:
            return std::to_string(value.Unsigned());
        case JsonKind::Double:
            // Uses the writer's shortest form, so 0.1 stays "0.1", where std::to_string would give
            // "0.100000".
            JsonWriter::AppendDouble(out, value.Double());
            return out;
        case JsonKind::String:
            JsonWriter::AppendString(out, value.String());
            return out;
        case JsonKind::Array:
            for (const JsonValue element : value.ArrayElements()) {
                // An empty out marks the first element, which gets the bracket in place of a
                // comma. For [1,2] the text grows from "[1" to "[1,2" and is closed after the
                // loop.
                out += (out.empty() ? "[" : ",") + Compact(element);
            }
            // No element means that no opening bracket was written, so the empty array needs its
            // own text.
            return out.empty() ? "[]" : out + "]";
        case JsonKind::Object:
            for (const auto& [key, member] : value.ObjectMembers()) {
                // The brace or comma has to go in before the key, because the key makes out
                // non-empty and the test would then pick the wrong sign.
                out += out.empty() ? "{" : ",";
                JsonWriter::AppendString(out, key);
                out += ":" + Compact(member);
            }
            return out.empty() ? "{}" : out + "}";
    }
    // Reached only for a kind outside the cases above, each of which returns.
    return out;
}

// The object's text with its members in the reverse order.
std::string MembersBackwards(const std::string& text) {
    // Only the top-level members change places; nested objects keep the order in which Compact
    // finds them.
    const JsonDocument document(text);
    std::vector<std::string> members;
    for (const auto& [key, value] : document.Root().ObjectMembers()) {
        std::string member;
        // The key goes through the writer again because the parsed key has lost its quotes and
        // escapes.
        JsonWriter::AppendString(member, key);
        members.push_back(member + ":" + Compact(value));
    }
    std::string backwards;
    // Walks the members from last to first, so {"a":1,"b":2} becomes {"b":2,"a":1}.
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        backwards += (backwards.empty() ? "{" : ",") + *member;
    }
    return backwards + "}";
}

TEST(SaveRecordForms, AFreshSaveDataHasAFixedTextThatReadsBackAsTheEmptySlot) {
    EXPECT_EQ(EncodeText(SaveData()), FreshSaveDataText);
    EXPECT_TRUE(DecodeText<SaveData>(FreshSaveDataText).IsEmpty());
    EXPECT_TRUE(DecodeText<SaveData>("{}").IsEmpty());
    // A null slot reads as a fresh record, but the optional below keeps null apart as no record at
    // all.
    EXPECT_TRUE(DecodeText<SaveData>("null").IsEmpty());
    EXPECT_EQ(DecodeText<std::optional<SaveData>>("null"), std::nullopt);
}

TEST(SaveRecordForms, AbsentMembersKeepTheFreshValues) {
    // One member that differs from its fresh value is enough for the slot to stop being empty.
    const SaveData save = DecodeText<SaveData>(R"({"Month":3})");
    EXPECT_EQ(save.Month, 3);
    EXPECT_FALSE(save.IsEmpty());
    SaveData expected;
    expected.Month = 3;
    EXPECT_EQ(save, expected);
}

TEST(SaveRecordForms, ASaveDataRoundTripsInAnyMemberOrder) {
    const SaveData save = LateSave();
    const std::string text = EncodeText(save);
    // Equality of the whole record covers the members that the text checks below leave out.
    EXPECT_EQ(DecodeText<SaveData>(text), save);
    // The line feed of the name appears as a backslash and an n in the raw literal, which is the
    // escaped form in the file.
    EXPECT_TRUE(text.starts_with(R"({"PlayersName":"睦月\n","SceneName":"Cafeteria",)"
                                 R"("Coordinate":{"x":0.1,"y":-2147483648},"Direction":"Left",)"));
    // The months are quoted keys but are sorted as numbers, so "10" follows "9" and not "1".
    EXPECT_NE(text.find(R"("Weather":{"0":"Sunny","1":"Rainy","2":"Snowy","3":"Sunny",)"
                        R"("4":"Rainy","5":"Snowy","6":"Sunny","7":"Rainy","8":"Snowy",)"
                        R"("9":"Sunny","10":"Rainy","11":"Snowy"})"),
              std::string::npos);
    EXPECT_NE(text.find(R"("CharacterOverride":{"Daikoku":{"Scene":"Deck","Status":"Day"},)"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with(R"("LatestDish":"Dinner","LatestMealDate":{"MonthValue":10},)"
                               R"("BaseScene":"Event","DateTime":"2024-03-05 14:07:09"})"));

    // The same members backwards read the same record.
    EXPECT_EQ(DecodeText<SaveData>(MembersBackwards(text)), save);
}

TEST(SaveRecordForms, ValuesAreReadAsTheyStand) {
    // Reading neither clamps nor wraps these members: Hp may exceed MaxHp, and month 40 and
    // interest 250 are kept. Code that uses a loaded slot cannot count on their ranges.
    const SaveData save =
        DecodeText<SaveData>(R"({"Hp":500,"MaxHp":100,"Month":40,"Interests":{"Ebisu":250}})");
    EXPECT_EQ(save.Hp, 500);
    EXPECT_EQ(save.Month, 40);
    EXPECT_EQ(save.Interests.at(CharacterEnum::Ebisu), 250);
}

TEST(SaveRecordForms, TheMealDateWrapsThroughItsConstructor) {
    // Months count from 0 and wrap at twelve: 13 becomes 1, Kisaragi, and -1 becomes 11, Shiwasu.
    // An absent MonthValue is 0, Mutsuki.
    EXPECT_EQ(DecodeText<SaveData>(R"({"LatestMealDate":{"MonthValue":13}})").LatestMealDate,
              GameDate::Kisaragi);
    EXPECT_EQ(DecodeText<SaveData>(R"({"LatestMealDate":{}})").LatestMealDate, GameDate::Mutsuki);
    EXPECT_EQ(DecodeText<GameDate>(R"({"MonthValue":-1})"), GameDate::Shiwasu);
    EXPECT_EQ(EncodeText(OverrideSceneInfo()), R"({"Scene":"Common","Status":"None"})");
    // The absent Scene takes the same value as in a default OverrideSceneInfo.
    EXPECT_EQ(DecodeText<OverrideSceneInfo>(R"({"Status":"Day"})"),
              OverrideSceneInfo(SceneName::Common, OverrideSceneExpired::Day));
}

TEST(SaveRecordForms, ReadFailuresRaiseTheirErrorKinds) {
    // An event of an older build: the file bank repairs the file on this message.
    try {
        // The message is compared word for word because other code depends on it, and the error is
        // caught by its standard base type to show that such a handler receives it.
        DecodeText<SaveData>(R"({"EventList":[["G_OPENING","D_OLDEVENT"]]})");
        ADD_FAILURE() << "an undefined event was read";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Requested value 'D_OLDEVENT' was not found.");
    }
    // Coordinate, GameDate and OverrideSceneInfo refuse null, also when the null is a value inside
    // a map.
    for (const char* text : {R"({"Coordinate":null})", R"({"LatestMealDate":null})",
                             R"({"CharacterOverride":{"Daikoku":null}})"}) {
        EXPECT_THROW(DecodeText<SaveData>(text), JsonValueTypeNullError) << text;
    }
    // Number members refuse null, fractions and values above 2147483647, such as 5000000000. A map
    // key that is no number, a text cut short and an array in place of the record fail the same
    // way.
    for (const char* text : {R"({"Month":null})", R"({"Month":3.5})", R"({"Hp":5000000000})",
                             R"({"EventList":[null,"x"]})", R"({"Weather":{"zero":"Sunny"}})",
                             R"({"Month":3)", R"([])"}) {
        EXPECT_THROW(DecodeText<SaveData>(text), JsonParseError) << text;
    }
    // A null enum member has its own error kind, apart from the error for an unknown name above.
    EXPECT_THROW(DecodeText<SaveData>(R"({"SceneName":null})"), JsonEnumTokenError);
}

TEST(SaveRecordForms, APresentNullEmptiesAStringListOrMap) {
    // Null clears these members without an error, in contrast to the null Coordinate above, which
    // is refused.
    const SaveData save = DecodeText<SaveData>(
        R"({"PlayersName":null,"EventList":null,"Weather":null,"DateTime":null})");
    EXPECT_EQ(save.PlayersName, "");
    EXPECT_TRUE(save.EventList.empty());
    EXPECT_TRUE(save.Weather.empty());
    EXPECT_EQ(save.DateTime, "");
}

TEST(SaveRecordForms, AFreshEventSnapshotHasAFixedText) {
    EXPECT_EQ(EncodeText(EventSaveData()), FreshEventSaveDataText);
    // Reading the text back also shows that the two infinite-looking camera values survive as
    // floats, since -2147483648 is a power of two and exact.
    EXPECT_EQ(DecodeText<EventSaveData>(FreshEventSaveDataText), EventSaveData());
}

TEST(SaveRecordForms, AnEventSnapshotRoundTripsAndMapsInTheTextReplaceTheFreshOnes) {
    // Starts from a fresh snapshot and changes one entry in each of three maps, so the round trip
    // must keep changed and untouched entries alike.
    EventSaveData stage;
    stage.EventKey = EventKey::D_CHUSAN;
    stage.CharacterScenes[CharacterEnum::Benten] = SceneName::Deck;
    stage.CharacterPositions[CharacterEnum::Hotei] = {12.5f, -0.1f};
    stage.Animations[CharacterEnum::Player] = AnimationType::Sleeping;
    stage.ImageEffects = {ImageEffect::Bloom, ImageEffect::Color};
    // The whole intensity 1 is written without a decimal point, as the text check below shows.
    stage.EffectIntensities = {0.3f, 1};
    stage.EffectOptions = {"", "#FF0000"};
    stage.IsFaded = true;
    stage.CameraPosition = {1, 2};
    stage.IncrementedDateCount = 2;
    const std::string text = EncodeText(stage);
    EXPECT_EQ(DecodeText<EventSaveData>(text), stage);
    EXPECT_NE(text.find(R"("ImageEffects":["Bloom","Color"],"EffectIntensities":[0.3,1],)"
                        R"("EffectOptions":["","#FF0000"],"IsFaded":true,)"
                        R"("CameraPosition":{"x":1,"y":2},"IncrementedDateCount":2})"),
              std::string::npos);

    // A map in the text replaces the whole fresh map and is not merged into it: Animations drops
    // from eight entries to the player's one. Maps absent from the text keep their fresh entries.
    const EventSaveData partial =
        DecodeText<EventSaveData>(R"({"EventKey":"D_CHUSAN","Animations":{"Player":"Fishing"}})");
    EXPECT_EQ(
        partial.Animations,
        (std::map<CharacterEnum, AnimationType>{{CharacterEnum::Player, AnimationType::Fishing}}));
    EXPECT_FALSE(partial.HasCameraPosition());
    EXPECT_EQ(partial.CharacterScenes, EventSaveData::FreshCharacterScenes());
}

TEST(SaveRecordForms, AFreshSystemDataHasAFixedText) {
    // Both volumes start at 0.5, so IsEmpty holds for a record whose volumes are not zero.
    const std::string text =
        R"({"PlayersName":"","BgmVolume":0.5,"SeVolume":0.5,"EventList":[],"EndingList":[]})";
    EXPECT_EQ(EncodeText(SystemData()), text);
    EXPECT_TRUE(DecodeText<SystemData>(text).IsEmpty());

    // The two event lists hold different keys, so a mix-up between EventList and EndingList would
    // show.
    const SystemData system("名前", 0.1f, 1, {EventKey::G_OPENING, EventKey::D_CHUSAN},
                            {EventKey::D_NORENWAKE});
    const std::string filled = EncodeText(system);
    EXPECT_EQ(filled, R"({"PlayersName":"名前","BgmVolume":0.1,"SeVolume":1,)"
                      R"("EventList":["G_OPENING","D_CHUSAN"],"EndingList":["D_NORENWAKE"]})");
    EXPECT_EQ(DecodeText<SystemData>(filled), system);
}

}  // namespace
}  // namespace vt::json

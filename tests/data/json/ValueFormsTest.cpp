/*
 * Fixes the JSON form of the small domain values and shows that reading goes through their own
 * rules: out-of-range input is wrapped, clamped or refused depending on the type. Absent members
 * take a default, while null in place of a whole value is an error. Weather types are also read on
 * their own, by name or number.
 */
#include <gtest/gtest.h>

#include "data/json/ValueForms.hpp"

namespace vt::json {
namespace {

TEST(ValueForms, ACoordinateUsesCapitalKeysUnlikeAVector) {
    EXPECT_EQ(EncodeText(Coordinate(1.5f, -2)), R"({"X":1.5,"Y":-2})");
    EXPECT_EQ(EncodeText(engine::Vector2{1.5f, -2}), R"({"x":1.5,"y":-2})");
    // Keys are matched by case: the small x is ignored, so X keeps its default of 0.
    EXPECT_EQ(DecodeText<Coordinate>(R"({"Y":3,"x":9})"), Coordinate(0, 3));
    // A coordinate outside the allowed range surfaces as a parse error.
    EXPECT_THROW(DecodeText<Coordinate>(R"({"X":-1001})"), JsonParseError);
    EXPECT_THROW(DecodeText<Coordinate>("null"), JsonValueTypeNullError);
}

TEST(ValueForms, ValuesAreBuiltByTheirConstructors) {
    // A direction is stored as its two numbers here, not by name as in the save records.
    EXPECT_EQ(EncodeText(Direction::Right), R"({"X":1,"Y":-1})");
    EXPECT_EQ(DecodeText<Direction>(R"({"X":-1,"Y":1})"), Direction::Left);
    // Only pairs that form a known direction are accepted, and 2 belongs to none.
    EXPECT_THROW(DecodeText<Direction>(R"({"X":2})"), JsonParseError);

    EXPECT_EQ(EncodeText(GameTime::MidNight), R"({"HourValue":23,"MinuteValue":59})");
    // Minute 60 carries into the hour, which makes 24 and wraps to 0, so 23:60 reads as 0:00.
    EXPECT_EQ(DecodeText<GameTime>(R"({"HourValue":23,"MinuteValue":60})"), GameTime(0, 0));
    EXPECT_EQ(DecodeText<GameTime>("{}"), GameTime(0, 0));

    EXPECT_EQ(EncodeText(Interest(40)), R"({"Value":40})");
    // The value is clamped, so 250 becomes the upper bound of 100.
    EXPECT_EQ(DecodeText<Interest>(R"({"Value":250})"), Interest(100));

    EXPECT_EQ(EncodeText(PlayersName("Taro")), R"({"Name":"Taro"})");
    EXPECT_EQ(DecodeText<PlayersName>(R"({"Name":"花子"})"), PlayersName("花子"));

    EXPECT_EQ(EncodeText(Weather(Weather::Type::Snowy)), R"({"WeatherType":"Snowy"})");
    EXPECT_EQ(DecodeText<Weather>("{}"), Weather(Weather::Type::Sunny));
    // Enum names are matched by case as well, so "snowy" is not Snowy.
    EXPECT_THROW(DecodeText<Weather>(R"({"WeatherType":"snowy"})"), JsonUndefinedNameError);

    EXPECT_EQ(EncodeText(GameField(SceneName::Deck)), R"({"SceneName":"Deck"})");
    EXPECT_EQ(DecodeText<GameField>("{}"), GameField(SceneName::Common));
    for (const char* text : {"null"}) {
        EXPECT_THROW(DecodeText<GameTime>(text), JsonValueTypeNullError);
        EXPECT_THROW(DecodeText<Interest>(text), JsonValueTypeNullError);
        EXPECT_THROW(DecodeText<Weather>(text), JsonValueTypeNullError);
        EXPECT_THROW(DecodeText<GameField>(text), JsonValueTypeNullError);
        EXPECT_THROW(DecodeText<PlayersName>(text), JsonValueTypeNullError);
        EXPECT_THROW(DecodeText<Direction>(text), JsonValueTypeNullError);
    }
}

TEST(ValueForms, WeatherTypesReadByNameOrNumber) {
    EXPECT_EQ(EncodeText(std::optional<Weather::Type>{}), "null");
    EXPECT_EQ(EncodeText(std::optional<Weather::Type>{Weather::Type::Snowy}), "\"Snowy\"");
    // The number may stand bare or inside a string, and both forms mean the member with value 2.
    for (const char* text : {"\"Snowy\"", "\"2\"", "2"}) {
        EXPECT_EQ(DecodeText<Weather::Type>(text), Weather::Type::Snowy) << text;
    }
    // A try block is used because EXPECT_THROW alone would not show the message or the name that
    // the error carries.
    try {
        DecodeText<Weather::Type>("\"snowy\"");
        ADD_FAILURE() << "snowy was read";
    } catch (const JsonUndefinedNameError& error) {
        EXPECT_STREQ(error.what(), "Requested value 'snowy' was not found.");
        EXPECT_EQ(error.Name(), "snowy");
    }
    // Null is refused for the plain enum, though the optional above writes its empty state as
    // null.
    EXPECT_THROW(DecodeText<Weather::Type>("null"), JsonEnumTokenError);
}

}  // namespace
}  // namespace vt::json

/*
 * Pins the JSON text of single values in both directions: 32-bit integers, floats, strings,
 * booleans, enumerations, byte arrays and two-component vectors. EncodeText gives the text to
 * compare and DecodeText reads it back, and the tests share no state. A null reads as empty for
 * strings and byte arrays but is an error for the other kinds here. Enumerations and vectors have
 * error types of their own, so callers can tell an unknown name from a token of the wrong kind.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/json/Json.hpp"
#include "data/json/JsonBasicForms.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"

namespace vt::json {
namespace {

TEST(JsonBasicForms, Int32ReadsOnlyIntegersInRange) {
    EXPECT_EQ(DecodeText<std::int32_t>("-2147483648"), -2147483648);
    EXPECT_EQ(DecodeText<std::int32_t>("2147483647"), 2147483647);
    EXPECT_EQ(EncodeText(std::int32_t{-7}), "-7");
    // The way a number is written counts, not just its value: 3.0 and 1e2 are whole numbers but
    // are refused for their point or exponent. -2147483649 lies one below the smallest value and
    // must fail instead of wrapping.
    for (const char* text :
         {"3.5", "3.0", "5000000000", "-2147483649", "1e2", "\"3\"", "null", "true", "[]"}) {
        EXPECT_THROW(DecodeText<std::int32_t>(text), JsonParseError) << text;
    }
}

TEST(JsonBasicForms, FloatsRoundTripThroughTheirShortestText) {
    // The list covers the edges of the type: the largest finite float, the smallest normal one,
    // the smallest subnormal one (1e-45) and a value whose double falls between two floats.
    for (float value : {0.1f, 0.5f, 100.0f, -2147483648.0f, 3.4028235e38f, 1.17549435e-38f, 1e-45f,
                        7.038531e-26f, -7.038531e-26f, 123456.79f}) {
        const std::string text = EncodeText(value);
        EXPECT_EQ(DecodeText<float>(text), value) << text;
    }
    EXPECT_EQ(DecodeText<float>("2"), 2.0f);
    // A text whose double lies exactly between two floats still reads as the
    // float nearest to the text, which narrowing the double would miss.
    ASSERT_NE(static_cast<float>(std::strtod("7.038531e-26", nullptr)), 7.038531e-26f);
    // The assertion before this guards its premise: if narrowing the double gave the same float,
    // this check would prove nothing.
    EXPECT_EQ(DecodeText<float>("7.038531e-26"), 7.038531e-26f);
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the range has to be
    // checked for float and must not yield infinity.
    for (const char* text : {"1e39", "-1e300", "null", "\"0.5\""}) {
        EXPECT_THROW(DecodeText<float>(text), JsonParseError) << text;
    }
}

TEST(JsonBasicForms, StringsAndBooleans) {
    EXPECT_EQ(DecodeText<std::string>(R"("a\n\u7766\u6708")"), "a\n\xE7\x9D\xA6\xE6\x9C\x88");
    EXPECT_EQ(DecodeText<std::string>("null"), "");
    EXPECT_THROW(DecodeText<std::string>("1"), JsonParseError);
    EXPECT_EQ(DecodeText<bool>("true"), true);
    EXPECT_EQ(EncodeText(false), "false");
    EXPECT_THROW(DecodeText<bool>("null"), JsonParseError);
    EXPECT_THROW(DecodeText<bool>("0"), JsonParseError);
}

TEST(JsonBasicForms, EnumerationsAreWrittenByMemberName) {
    EXPECT_EQ(EncodeText(SceneName::PlayersRoom), "\"PlayersRoom\"");
    EXPECT_EQ(EncodeText(EventKey::D_CHUSAN), "\"D_CHUSAN\"");
    // Writing a value that has no member does not throw; it falls back to the decimal number,
    // still in quotes.
    EXPECT_EQ(EncodeText(static_cast<SceneName>(99)), "\"99\"");
}

TEST(JsonBasicForms, EnumerationsReadANameADecimalTextOrANumber) {
    EXPECT_EQ(DecodeText<SceneName>("\"Deck\""), SceneName::Deck);
    // 52 is the value of Deck, so the name, the quoted number and the bare number all give the
    // same member.
    EXPECT_EQ(DecodeText<SceneName>("\"52\""), SceneName::Deck);
    EXPECT_EQ(DecodeText<SceneName>("52"), SceneName::Deck);
    EXPECT_EQ(DecodeText<Language>("0"), Language::Japanese);
}

TEST(JsonBasicForms, AnEnumerationTextThatNamesNoMemberIsTheUndefinedNameError) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Names match by exact case, so 'deck' fails where 'Deck' is read. A decimal text must be a
    // number to its last character, which '53x' is not.
    const Case cases[] = {
        {"\"deck\"", "Requested value 'deck' was not found."},
        {"\"Kitchen\"", "Requested value 'Kitchen' was not found."},
        {"\"53x\"", "Requested value '53x' was not found."},
        {"\"\"", "Requested value '' was not found."},
        // A number denotes a member only when a member has that value.
        {"\"50\"", "Requested value '50' was not found."},
        {"50", "Requested value '50' was not found."},
    };
    for (const auto& c : cases) {
        try {
            DecodeText<SceneName>(c.json);
            // Reached only when the read returned normally; without it a missing exception would
            // let the test pass.
            ADD_FAILURE() << c.json << " was read";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
            // The handler catches the standard base type, so this line also checks that the object
            // thrown is the more specific error.
            EXPECT_NE(dynamic_cast<const JsonUndefinedNameError*>(&error), nullptr);
        }
    }
}

TEST(JsonBasicForms, AnEnumerationThatIsNeitherStringNorNumberIsTheTokenError) {
    for (const char* json : {"null", "true", "{}", "[\"Deck\"]"}) {
        try {
            DecodeText<SceneName>(json);
            ADD_FAILURE() << json << " was read";
        } catch (const JsonEnumTokenError& error) {
            EXPECT_STREQ(error.what(), "Can't parse JSON to Enum format.");
        }
    }
    // 52.5 is a number and so not a wrong token, but it must not be cut down to 52 and read as
    // Deck.
    EXPECT_THROW(DecodeText<SceneName>("52.5"), JsonParseError);
}

TEST(JsonBasicForms, ByteArraysAreBase64Texts) {
    const std::vector<std::uint8_t> bytes = {'f', 'o', 'o', 'b'};
    // Three bytes make four characters, so "foo" gives Zm9v. The single byte left over gives Yg
    // and two padding signs.
    EXPECT_EQ(EncodeText(bytes), "\"Zm9vYg==\"");
    EXPECT_EQ(DecodeText<std::vector<std::uint8_t>>("\"Zm9vYg==\""), bytes);
    EXPECT_EQ(EncodeText(std::vector<std::uint8_t>{}), "\"\"");
    EXPECT_TRUE(DecodeText<std::vector<std::uint8_t>>("null").empty());
    // Three characters are no full group of four, and the missing padding is not filled in.
    EXPECT_THROW(DecodeText<std::vector<std::uint8_t>>("\"Zm9\""), JsonParseError);
    // A byte vector does not take the array form that other vectors have, even if each number
    // would fit a byte.
    EXPECT_THROW(DecodeText<std::vector<std::uint8_t>>("[1,2]"), JsonParseError);
}

TEST(JsonBasicForms, VectorsAreObjectsWithXAndY) {
    EXPECT_EQ(EncodeText(engine::Vector2{1.5f, -2.0f}), R"({"x":1.5,"y":-2})");
    EXPECT_EQ(EncodeText(engine::Vector2{-2147483648.0f, -2147483648.0f}),
              R"({"x":-2147483648,"y":-2147483648})");
    // Members are found by name in any order. The x inside the unknown member z must not be taken
    // for the vector's own x.
    EXPECT_EQ(DecodeText<engine::Vector2>(R"({"y":2,"z":{"x":9},"x":0.25})"),
              (engine::Vector2{0.25f, 2.0f}));
    EXPECT_EQ(DecodeText<engine::Vector2>(R"({"y":3})"), (engine::Vector2{0.0f, 3.0f}));
    try {
        DecodeText<engine::Vector2>("null");
        ADD_FAILURE() << "null was read";
    } catch (const JsonValueTypeNullError& error) {
        EXPECT_STREQ(error.what(), "typecode is null, struct not supported");
    }
    EXPECT_THROW(DecodeText<engine::Vector2>("[1,2]"), JsonParseError);
    // An absent x leaves 0, but a present null is read as a float and fails.
    EXPECT_THROW(DecodeText<engine::Vector2>(R"({"x":null})"), JsonParseError);
}

}  // namespace
}  // namespace vt::json

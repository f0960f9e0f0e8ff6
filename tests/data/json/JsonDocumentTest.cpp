/*
 * Exercises the parsed document that DecodeText and PrettyText results are checked against here,
 * partly through those functions and partly through Root. Text that breaks the grammar or UTF-8
 * must already fail in the constructor, before a value is asked for. Whole numbers are kept as
 * integers up to 64 bits and become doubles beyond that. Floats need extra care, because a double
 * can lose the rounding that the text itself calls for.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/Json.hpp"
#include "data/json/JsonDocument.hpp"
#include "data/json/JsonPretty.hpp"

namespace vt::json {
namespace {

TEST(JsonDocument, DecodesEveryEscape) {
    struct Case {
        const char* json;
        // A std::string and not a char pointer, because one expected text is a single zero byte,
        // which would end a C string at once.
        std::string text;
    };
    // The pair d83c df4e joins into one character: 0x10000 + (0x3C << 10) + 0x34E = 0x1F34E, which
    // takes four bytes in UTF-8.
    const Case cases[] = {
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u0041\u00e9\u7766")", "A\xC3\xA9\xE7\x9D\xA6"},
        {R"("\ud83c\udf4e")", "\xF0\x9F\x8D\x8E"},  // a surrogate pair
        {R"("\u0000")", std::string(1, '\0')},
        {"\"\xE7\x9D\xA6\\n\"", "\xE7\x9D\xA6\n"},
        {R"("")", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeText<std::string>(c.json), c.text) << c.json;
    }
}

TEST(JsonDocument, RejectsBrokenStrings) {
    // The first three have a surrogate without its partner, followed by an unknown escape and a
    // bad hex digit. Then come two strings without an end, a raw control character, a character
    // cut short and a surrogate encoded directly as UTF-8.
    for (const char* json :
         {R"("\ud83c")", R"("\udf4e")", R"("\ud83c\u0041")", R"("\x41")", R"("\u12G4")", "\"a",
          "\"\\", "\"\x01\"", "\"\xE7\x9D\"", "\"\xED\xA0\x80\""}) {
        EXPECT_THROW(DecodeText<std::string>(json), JsonParseError) << json;
    }
}

TEST(JsonDocument, NumbersFollowTheJsonGrammar) {
    EXPECT_EQ(JsonDocument("-0").Root().Integer(), 0);
    // This is 2^64 - 1, the largest unsigned value, and the next line has -2^63, the smallest
    // signed one. Both must stay exact, which a double could not ensure.
    EXPECT_EQ(JsonDocument("18446744073709551615").Root().Unsigned(), 18446744073709551615u);
    EXPECT_EQ(JsonDocument("-9223372036854775808").Root().Integer(), INT64_MIN);
    EXPECT_EQ(JsonDocument("1.5e3").Root().Double(), 1500.0);
    EXPECT_EQ(JsonDocument("2E-1").Root().Double(), 0.2);
    // 1e400 is well formed but too large for a double, so it is refused and not turned into
    // infinity.
    for (const char* json : {"01", "-", "-a", "1.", ".5", "1e", "1e+", "+1", "0x10", "1e400",
                             "Infinity", "NaN", "--1"}) {
        EXPECT_THROW(JsonDocument{json}, JsonParseError) << json;
    }
}

TEST(JsonDocument, IntegersBeyondSixtyFourBitsAreDoubles) {
    // Our writer writes a huge integral float as its integer digits.
    for (const char* json : {"18446744073709551616", "-9223372036854775809",
                             "340282346638528859811704183484516925440"}) {
        const JsonDocument document(json);
        EXPECT_EQ(document.Root().Kind(), JsonKind::Double) << json;
        EXPECT_EQ(document.Root().Double(), std::stod(json)) << json;
    }
    EXPECT_EQ(DecodeText<float>("100000000000000000000"), 1e20f);
    // The array mixes an integer and a double, and both must be read as floats.
    EXPECT_EQ(DecodeText<std::vector<float>>("[1,100000000000000000000]"),
              (std::vector<float>{1, 1e20f}));
    EXPECT_THROW(DecodeText<std::int32_t>("100000000000000000000"), JsonParseError);
    // 2^64 is exact as a double, so all its digits come back, without an exponent.
    EXPECT_EQ(PrettyText("[18446744073709551616]"), "[\n  18446744073709551616\n]");
    // Still no leading zeros, however long the number.
    EXPECT_THROW(JsonDocument{"0123456789012345678901234"}, JsonParseError);
}

TEST(JsonDocument, AFloatHalfwayBetweenTwoFloatsReadsAsItsText) {
    // 7.038531e-26 rounds to a double that lies exactly between two floats; the
    // float is the one the text itself rounds to, wherever the number stands.
    const float value = 7.038531e-26f;
    EXPECT_EQ(DecodeText<float>("7.038531e-26"), value);
    EXPECT_EQ(DecodeText<std::vector<float>>(R"([0.5,7.038531e-26,-7.038531e-26])"),
              (std::vector<float>{0.5f, value, -value}));
    // The text is read again; the other numbers and strings keep their values.
    const auto mixed = DecodeText<std::map<std::string, std::vector<float>>>(
        R"({"7.038531e-26":[7.038531e-26],"b":[1e-45,0.1]})");
    // The key has the same characters as the number. Only the number may be affected by the second
    // reading; the key must stay the same string.
    EXPECT_EQ(mixed.at("7.038531e-26"), std::vector<float>{value});
    EXPECT_EQ(mixed.at("b"), (std::vector<float>{1e-45f, 0.1f}));
    // A number that is no integer stays none after the second reading.
    EXPECT_THROW(DecodeText<std::vector<std::int32_t>>("[16777217.000000001, 7.038531e-26]"),
                 JsonParseError);
}

TEST(JsonDocument, AcceptsBlanksAndAByteOrderMark) {
    EXPECT_EQ(PrettyText(" \t\r\n[ 1 , {\"a\" : true} ]\n"),
              "[\n  1,\n  {\n    \"a\": true\n  }\n]");
    EXPECT_TRUE(JsonDocument("\xEF\xBB\xBFnull").Root().IsNull());
    // The byte order mark counts only when complete and at the very start. A vertical tab is not
    // one of the blanks JSON allows.
    for (const char* json : {"\xEF\xBB", "[1]\xEF\xBB\xBF", "\v1", "[1,,2]", "{\"a\"}", "{1:2}",
                             "tru", "nulll", "[", "]"}) {
        EXPECT_THROW(JsonDocument{json}, JsonParseError) << json;
    }
}

TEST(JsonDocument, RejectsEverythingAfterTheValue) {
    using namespace std::string_literals;
    // The s suffix keeps the length of each text, so the zero byte after [1] is part of the input.
    // As a plain C string it would be dropped and the text would be valid.
    for (const std::string& json :
         {"{} x"s, "null null"s, "1 2"s, "[1]]"s, "{}}"s, "\"a\"\"b\""s, "[1]\0"s, "{},"s}) {
        EXPECT_THROW(JsonDocument{json}, JsonParseError) << json;
    }
}

TEST(JsonDocument, RejectsTextThatIsNotUtf8Anywhere) {
    // Covers a byte that UTF-8 never uses, characters cut short in a key and outside a string, an
    // overlong slash, and a code point above U+10FFFF. The last case puts the bad byte in a member
    // that a reader might skip.
    for (const char* json :
         {"\"\xFF\"", "{\"\xC3\":1}", "[1,\xE2\x82]", "\"\xC0\xAF\"", "\"\xF4\x90\x80\x80\"",
          R"({"Unknown":")"
          "\xE9"
          R"(","Month":3})"}) {
        EXPECT_THROW(JsonDocument{json}, JsonParseError) << json;
    }
    EXPECT_EQ(DecodeText<std::string>("\"\xF0\x9F\x8D\x8E\""), "\xF0\x9F\x8D\x8E");
}

TEST(JsonDocument, ReadsOnlyTheBytesOfItsText) {
    // simdjson reads past the end of what it parses; the document copies the
    // text, so the bytes after a view never count.
    const std::string buffer = "[1,2]]]]garbage";
    EXPECT_EQ(DecodeText<std::vector<std::int32_t>>(std::string_view(buffer).substr(0, 5)),
              (std::vector<std::int32_t>{1, 2}));
    const std::string number = "12345";
    // A number has no closing sign, so reading on past the view would give 12345 here and not 12.
    EXPECT_EQ(DecodeText<std::int32_t>(std::string_view(number).substr(0, 2)), 12);
}

TEST(JsonDocument, ErrorsSayWhatBroke) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"a":[1,2,]})",
         "Invalid JSON: a comma, colon, bracket, brace or key missing or out of place."},
        {"", "Invalid JSON: no value."},
        {"\"a\x01\"", "Invalid JSON: a control character in a string."},
        {"[1e400]",
         "Invalid JSON: a number that is no JSON number or beyond the range of a double."},
    };
    for (const auto& c : cases) {
        try {
            // Constructing the document has to be enough to throw; no value is read from it.
            JsonDocument document(c.json);
            ADD_FAILURE() << c.json << " was read";
        } catch (const JsonParseError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.json;
        }
    }
}

}  // namespace
}  // namespace vt::json

/*
 * Checks ParseJson, which turns text into a tree of values, at the edges of the JSON grammar. The
 * string cases go through DecodeText, while the number, blank and error cases call ParseJson
 * directly. Text that is not valid JSON throws JsonParseError, whose message can give the byte
 * where parsing stopped.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/json/Json.hpp"
#include "data/json/JsonParser.hpp"

namespace vt::json {
namespace {

TEST(JsonParser, DecodesEveryEscape) {
    struct Case {
        const char* json;
        std::string text;
    };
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

TEST(JsonParser, RejectsBrokenStrings) {
    // Half of a surrogate pair stands for no character, so it is refused and not replaced by a
    // substitute.
    for (const char* json :
         {R"("\ud83c")", R"("\udf4e")", R"("\ud83c\u0041")", R"("\x41")", R"("\u12G4")", "\"a",
          "\"\\", "\"\x01\"", "\"\xE7\x9D\"", "\"\xED\xA0\x80\""}) {
        EXPECT_THROW(DecodeText<std::string>(json), JsonParseError) << json;
    }
}

TEST(JsonParser, NumbersFollowTheJsonGrammar) {
    EXPECT_EQ(ParseJson("-0").get<std::int64_t>(), 0);
    EXPECT_EQ(ParseJson("18446744073709551615").get<std::uint64_t>(), 18446744073709551615u);
    // One more than the largest unsigned 64-bit value becomes a floating-point number; it neither
    // wraps to 0 nor fails.
    EXPECT_TRUE(ParseJson("18446744073709551616").is_number_float());
    EXPECT_EQ(ParseJson("-9223372036854775808").get<std::int64_t>(), INT64_MIN);
    EXPECT_EQ(ParseJson("1.5e3").get<double>(), 1500.0);
    EXPECT_EQ(ParseJson("2E-1").get<double>(), 0.2);
    // JSON wants digits on both sides of the point and after the exponent sign, and allows neither
    // a leading zero nor a plus.
    for (const char* json : {"01", "-", "-a", "1.", ".5", "1e", "1e+", "+1", "0x10", "1e400",
                             "Infinity", "NaN", "--1"}) {
        EXPECT_THROW(ParseJson(json), JsonParseError) << json;
    }
}

TEST(JsonParser, AcceptsBlanksAndAByteOrderMark) {
    // The compact dump drops the blanks, so only the values and their order are compared.
    EXPECT_EQ(ParseJson(" \t\r\n[ 1 , {\"a\" : true} ]\n").dump(), R"([1,{"a":true}])");
    EXPECT_EQ(ParseJson("\xEF\xBB\xBFnull"), nullptr);
    for (const char* json : {"\xEF\xBB", "[1]\xEF\xBB\xBF", "\v1", "[1,,2]", "{\"a\"}", "{1:2}",
                             "tru", "nulll", "[", "]"}) {
        EXPECT_THROW(ParseJson(json), JsonParseError) << json;
    }
}

TEST(JsonParser, ErrorsTellWhereTheTextBroke) {
    try {
        ParseJson(R"({"a":[1,2,]})");
        ADD_FAILURE() << "a trailing comma was read";
    } catch (const JsonParseError& error) {
        // Bytes count from zero: the opening brace is byte 0, the last comma byte 9, and byte 10
        // is the closing bracket found where a value was due.
        EXPECT_STREQ(error.what(), "Invalid JSON at byte 10: expected a value.");
    }
}

}  // namespace
}  // namespace vt::json

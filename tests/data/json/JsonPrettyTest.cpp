/*
 * Checks the indented form that PrettyText makes from JSON text or bytes, and PrettyPrint, which
 * encodes a value first and then shows it in that form. The text is checked while it is laid out,
 * so broken or too deeply nested input throws JsonParseError. Members keep the order they had in
 * the text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/json/JsonErrors.hpp"
#include "data/json/JsonPretty.hpp"
#include "data/json/LogExtensions.hpp"

namespace vt::json {
namespace {

// Builds arrays nested to an exact depth, so Nested(2) is [[]].
std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonPretty, WritesOneScalarPerLineWithTwoBlanksPerLevel) {
    // The empty object still takes a line break, an empty line and its own closing line.
    EXPECT_EQ(PrettyText(R"({"a":[1,2],"b":{}})"),
              "{\n"
              "  \"a\": [\n"
              "    1,\n"
              "    2\n"
              "  ],\n"
              "  \"b\": {\n"
              "\n"
              "  }\n"
              "}");
}

TEST(JsonPretty, KeepsScalarsEmptyContainersAndTheOrderOfTheText) {
    EXPECT_EQ(PrettyText("[]"), "[\n\n]");
    EXPECT_EQ(PrettyText(" 5 "), "5");
    // The control character stays escaped, while the character beyond ASCII is written as it is.
    EXPECT_EQ(PrettyText(R"("a\u0001\n睦")"), "\"a\\u0001\\n睦\"");
    EXPECT_EQ(PrettyText(R"([[true,null],[]])"),
              "[\n  [\n    true,\n    null\n  ],\n  [\n\n  ]\n]");
    // The key z appears twice and both entries stay, which would be lost if the members passed
    // through a map.
    EXPECT_EQ(PrettyText(R"({"z":1,"a":2,"z":3})"), "{\n  \"z\": 1,\n  \"a\": 2,\n  \"z\": 3\n}");
}

TEST(JsonPretty, NumbersAreTheShortestTextOfTheirDouble) {
    // 0.10000000149011612 is the double nearest to the float 0.1 and must not be shortened to 0.1.
    // The sign of -0.0 survives too.
    EXPECT_EQ(PrettyText("[1.0,-2147483648,0.10000000149011612,1E2,5000000000,-0.0]"),
              "[\n  1,\n  -2147483648,\n  0.10000000149011612,\n  100,\n  5000000000,\n  -0\n]");
}

TEST(JsonPretty, BrokenTextAndDeepNestingAreParseErrors) {
    for (const char* text : {"", "{", R"({"a":1,})", "[1] 2", "nul", "\"\xFF\""}) {
        EXPECT_THROW(PrettyText(text), JsonParseError) << text;
    }
    // The limit is inclusive: MaxDepth levels are accepted and one more is refused.
    EXPECT_NO_THROW(PrettyText(Nested(MaxDepth)));
    EXPECT_THROW(PrettyText(Nested(MaxDepth + 1)), JsonParseError);
}

TEST(JsonPretty, BytesAndTextGiveTheSameForm) {
    const std::string text = R"({"k":["v"]})";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    const std::string pretty = "{\n  \"k\": [\n    \"v\"\n  ]\n}";
    EXPECT_EQ(PrettyText(bytes), pretty);
    EXPECT_EQ(PrettyBytes(text), std::vector<std::uint8_t>(pretty.begin(), pretty.end()));
}

TEST(LogExtensions, PrettyPrintShowsTheEncodedValueOrNothing) {
    const std::map<std::string, std::string> headers = {{"Content-Type", "text/plain"}};
    EXPECT_EQ(LogExtensions::PrettyPrint(headers), "{\n  \"Content-Type\": \"text/plain\"\n}");
    // NaN has no JSON form, yet the failure must not leave PrettyPrint as an exception; the caller
    // gets an empty text.
    EXPECT_EQ(LogExtensions::PrettyPrint(std::vector<float>{NAN}), "");
}

}  // namespace
}  // namespace vt::json

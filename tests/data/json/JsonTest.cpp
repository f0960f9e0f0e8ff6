/*
 * Pins the reader's behaviour at its edges: which texts are refused, how deep nesting may go and
 * what a repeated key means. Values pass through EncodeText or EncodeBytes and back through the
 * Decode functions, while the depth checks mostly build a JsonDocument directly, so no target type
 * plays a part in them. Expected failures surface as JsonParseError.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/json/Json.hpp"
#include "data/json/JsonDocument.hpp"
#include "domain/Enumerations.hpp"

namespace vt::json {
namespace {

// Builds arrays inside each other with an empty one at the core: Nested(2) gives "[[]]".
std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(Json, BytesAndTextCarryTheSameCompactUtf8) {
    const std::map<std::string, std::vector<std::string>> value = {{"名前", {"睦月", "a b"}}};
    const std::string text = EncodeText(value);
    EXPECT_EQ(text, "{\"名前\":[\"睦月\",\"a b\"]}");
    const std::vector<std::uint8_t> bytes = EncodeBytes(value);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
    // The extra parentheses keep the commas of the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ((DecodeBytes<std::map<std::string, std::vector<std::string>>>(bytes)), value);
}

TEST(Json, BrokenTextIsAParseError) {
    // Covers empty and blank input, trailing commas, a second value after the first, a leading
    // zero, a missing colon, an overlong NUL, a comment and a raw tab inside a string.
    for (const char* text : {"", "   ", "[1,", R"({"a":1,})", "[1] [2]", "'a'", "[01]", "[1,]",
                             "{\"a\" 1}", "\"\xC0\x80\"", "// note\n1", "\"tab\there\""}) {
        EXPECT_THROW(DecodeText<std::vector<std::int32_t>>(text), JsonParseError) << text;
    }
}

TEST(Json, NestingIsLimited) {
    using Deep = std::vector<std::vector<std::vector<std::int32_t>>>;
    // The limit is inclusive: MaxDepth levels pass and one more fails.
    EXPECT_NO_THROW(JsonDocument{Nested(MaxDepth)});
    EXPECT_THROW(JsonDocument{Nested(MaxDepth + 1)}, JsonParseError);
    // Unclosed brackets must end in the same error as the balanced text below, however long the
    // run is.
    EXPECT_THROW(JsonDocument{std::string(100000, '[')}, JsonParseError);
    EXPECT_THROW(JsonDocument{Nested(100000)}, JsonParseError);
    // Objects count as arrays do.
    std::string objects;
    for (std::size_t i = 0; i < MaxDepth; ++i) {
        objects += R"({"a":)";
    }
    EXPECT_NO_THROW(JsonDocument{objects + "1" + std::string(MaxDepth, '}')});
    // The extra object at the front brings the depth to MaxDepth + 1, with a matching extra brace
    // at the end.
    EXPECT_THROW(JsonDocument{R"({"a":)" + objects + "1" + std::string(MaxDepth + 1, '}')},
                 JsonParseError);
    using Texts = std::map<std::string, std::string>;
    // The surrounding object is a level of its own, so MaxDepth arrays inside it are one too many.
    EXPECT_THROW(DecodeText<Texts>(R"({"a":"b","c":)" + Nested(MaxDepth) + "}"), JsonParseError);
    // Brackets inside strings do not count.
    EXPECT_EQ(DecodeText<Deep>(R"([[[1]]])").at(0).at(0).at(0), 1);
    EXPECT_EQ(DecodeText<std::string>("\"" + std::string(200, '[') + "\""), std::string(200, '['));
}

TEST(Json, AKeyGivenTwiceKeepsItsLaterValue) {
    const auto value = DecodeText<std::map<std::string, std::int32_t>>(R"({"a":1,"b":2,"a":3})");
    EXPECT_EQ(value, (std::map<std::string, std::int32_t>{{"a", 3}, {"b", 2}}));
    // The earlier value is never read, so it may be of any kind.
    EXPECT_EQ((DecodeText<std::map<std::string, std::int32_t>>(R"({"a":"x","a":[1],"a":4})")),
              (std::map<std::string, std::int32_t>{{"a", 4}}));
    // Enum keys and values follow the same rule: "Nowhere" is dropped before it is looked up as a
    // scene name.
    EXPECT_EQ((DecodeText<std::map<SceneName, SceneName>>(R"({"Deck":"Nowhere","Deck":"Daily"})")),
              (std::map<SceneName, SceneName>{{SceneName::Deck, SceneName::Daily}}));
    // A map reads its entries in the order of their first keys, each with its
    // last value: a failure names the first entry that fails.
    try {
        // The entry "a" comes first by its first key but carries its last value "y", so it fails
        // before "b" is read, although "x" stands earlier in the text.
        DecodeText<std::map<std::string, std::int32_t>>(R"({"a":1,"b":"x","a":"y"})");
        ADD_FAILURE() << "a text was read as a number";
    } catch (const JsonParseError& error) {
        EXPECT_STREQ(error.what(), "a: Expected a 32-bit integer, found a string.");
    }
    // Keys are compared after their escapes are decoded.
    EXPECT_EQ((DecodeText<std::map<std::string, std::int32_t>>(R"({"a":1,"\u0061":2})")),
              (std::map<std::string, std::int32_t>{{"a", 2}}));
}

}  // namespace
}  // namespace vt::json

/*
 * Checks the text that JsonWriter produces for strings, floats and doubles. The static Append
 * functions add to a string the caller owns, so small helpers wrap them to get one value's text at
 * a time. Refusal of non-finite numbers is checked on a writer object instead, through Float.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "data/json/JsonErrors.hpp"
#include "data/json/JsonWriter.hpp"

namespace vt::json {
namespace {

// The result includes the surrounding quotes, since AppendString writes them itself.
std::string Escaped(std::string_view text) {
    std::string out;
    JsonWriter::AppendString(out, text);
    return out;
}

std::string FloatText(float value) {
    std::string out;
    JsonWriter::AppendFloat(out, value);
    return out;
}

TEST(JsonWriter, StringsEscapeOnlyQuotesBackslashesAndControlCharacters) {
    // A line feed and the month name 睦月 as its six UTF-8 bytes.
    EXPECT_EQ(Escaped("a\n\xE7\x9D\xA6\xE6\x9C\x88"), "\"a\\n\xE7\x9D\xA6\xE6\x9C\x88\"");
    EXPECT_EQ(Escaped("\"\\/\b\f\n\r\t"), R"("\"\\/\b\f\n\r\t")");
    // The explicit length of 4 is needed because the text starts with a NUL, where a plain literal
    // would end. The byte 7F is written as it is, unlike the three below 20.
    EXPECT_EQ(Escaped(std::string("\x00\x01\x1f\x7f", 4)), "\"\\u0000\\u0001\\u001f\x7f\"");
    EXPECT_EQ(Escaped("\xF0\x9F\x8D\x8E"), "\"\xF0\x9F\x8D\x8E\"");  // outside the BMP
}

// The number of replacements depends on where a sequence breaks. E7 9D is a good start cut short
// and gives one, while in ED A0 80 the second byte cannot follow the first, so each byte gives its
// own.
TEST(JsonWriter, InvalidUtf8BecomesTheReplacementCharacter) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string written;
    };
    // The first text is split into two literals so that the letter b is not taken as another hex
    // digit of the escape before it.
    const Case cases[] = {
        {"a\xFF"
         "b",
         "a" + fffd + "b"},
        {"\xC0\x80", fffd + fffd},                        // overlong NUL
        {"\xED\xA0\x80", fffd + fffd + fffd},             // a lone surrogate
        {"\xE7\x9D", fffd},                               // cut short at the end
        {"\xE7\x9Dx", fffd + "x"},                        // cut short before a letter
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // beyond U+10FFFF
        {"\x80", fffd},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Escaped(c.text), "\"" + c.written + "\"") << c.written;
    }
}

TEST(JsonWriter, FloatsAreTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole values carry no decimal point, and the exponent form appears where it is shorter, as
    // in 1e-10.
    const Case cases[] = {
        {0.5f, "0.5"},
        {0.1f, "0.1"},
        {100.0f, "100"},
        {-2.0f, "-2"},
        {-2147483648.0f, "-2147483648"},
        {1e10f, "10000000000"},
        {123456.79f, "123456.79"},
        {1e-10f, "1e-10"},
        {0.0f, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatText(c.value), c.text);
    }
}

TEST(JsonWriter, AFloatThatIsNotFiniteIsNotWritten) {
    JsonWriter writer;
    EXPECT_THROW(writer.Float(std::numeric_limits<float>::quiet_NaN()), JsonEncodeError);
    EXPECT_THROW(writer.Float(std::numeric_limits<float>::infinity()), JsonEncodeError);
}

TEST(JsonWriter, DoublesAreShortestAndIntegersStayIntegral) {
    const auto text = [](double value) {
        std::string out;
        JsonWriter::AppendDouble(out, value);
        return out;
    };
    EXPECT_EQ(text(5000000000.0), "5000000000");
    EXPECT_EQ(text(0.1), "0.1");
    // Widening 0.1f keeps the float's rounding error, so the nearest double is not 0.1 and needs
    // seventeen digits to read back.
    EXPECT_EQ(text(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(text(1e21), "1e+21");
}

}  // namespace
}  // namespace vt::json

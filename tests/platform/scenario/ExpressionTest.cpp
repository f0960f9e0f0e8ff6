/*
 * Checks the expressions of scenario scripts: their arithmetic, their comparisons, and the reason
 * and column given when one fails. Expression::Parse returns an object even for bad text, and
 * TryInt or TryBool then gives a value or fills an ExpressionError. EvaluateInt and EvaluateBool
 * wrap this for callers that want a plain value, logging a failure as a warning. The case tables
 * share the parameters built by World().
 */
#include <gtest/gtest.h>

#include <limits>
#include <variant>

#include "log/Log.hpp"
#include "scenario/Expression.hpp"
#include "scenario/ParameterTable.hpp"

namespace vt::scenario {
namespace {

// Several names collide with the syntax on purpose: "a >= 3" contains an operator and "!D_GOCHISO"
// starts with one, so expressions must put them in square brackets. Others test "#" and non-ASCII
// letters in bare names.
ParameterTable World() {
    ParameterTable table;
    table.Set("hp", std::int32_t{70});
    table.Set("F_MATSURIWOHIKAE_日付", std::int32_t{3});
    table.Set("a >= 3", true);
    table.Set("#STAY", true);
    table.Set("!D_GOCHISO", false);
    table.Set("weather", std::string("Rainy"));
    table.Set("speed", 1.5f);
    table.Set("G_OPENING_SKIP", false);
    return table;
}

struct IntCase {
    const char* text;
    std::int64_t value;
};

TEST(Expression, IntegerCases) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    // Results outside 64 bits stick to the nearest limit. 4611686018427387904 is 2^62, so times 4
    // it would wrap to 0 if unchecked. The minimum is written as -9223372036854775807 - 1 because
    // its digits alone exceed the maximum and would saturate as a literal before the minus
    // applies. Dividing the minimum by -1 is undefined in C++, as is the remainder, so both need
    // handling of their own.
    const IntCase cases[] = {
        {"1 + 2 * 3", 7},
        {"(1 + 2) * 3", 9},
        {"10 - 3 - 2", 5},  // left-associative
        {"7 / 2", 3},
        {"-7 / 2", -3},  // truncates toward zero
        {"-7 % 3", -1},
        {"5 % -1", 0},
        {"hp - 20", 50},
        {"F_MATSURIWOHIKAE_日付 * 2", 6},
        {"--5", 5},
        {"+-+5", -5},
        {"99999999999999999999", max},  // literals saturate
        {"9223372036854775807 + 1", max},
        {"-9223372036854775807 - 1 - 1", min},
        {"-(-9223372036854775807 - 1)", max},
        {"(-9223372036854775807 - 1) / -1", max},
        {"(-9223372036854775807 - 1) % -1", 0},
        {"4611686018427387904 * 4", max},
        {"-4611686018427387904 * 4", min},
    };
    const ParameterTable table = World();
    for (const auto& c : cases) {
        ExpressionError error;
        const auto value = Expression::Parse(c.text).TryInt(table, &error);
        ASSERT_TRUE(value.has_value()) << c.text << ": " << error.reason;
        EXPECT_EQ(*value, c.value) << c.text;
    }
}

struct BoolCase {
    const char* text;
    bool value;
};

TEST(Expression, BooleanCases) {
    // "[a >= 3]" reads the parameter of that name; the table holds no plain "a" to compare. "1 < 2
    // == true" groups as (1 < 2) == true. The right side of a decided && or || is not evaluated,
    // so neither the unknown name nor the division by zero is an error there.
    const BoolCase cases[] = {
        {"hp >= 70", true},
        {"hp > 70", false},
        {"F_MATSURIWOHIKAE_日付 >= 3", true},
        {"[a >= 3]", true},
        {"#STAY && ![!D_GOCHISO]", true},
        {"weather == \"Rainy\"", true},
        {"weather != \"Sun\\\"ny\"", true},
        {"true || 1 / 0 == 1", true},  // short circuit
        {"false && unknown", false},
        {"1 < 2 == true", true},
        {"!G_OPENING_SKIP", true},
        {"1 + 1 == 2 && 3 * 3 != 8", true},
    };
    const ParameterTable table = World();
    for (const auto& c : cases) {
        ExpressionError error;
        const auto value = Expression::Parse(c.text).TryBool(table, &error);
        ASSERT_TRUE(value.has_value()) << c.text << ": " << error.reason;
        EXPECT_EQ(*value, c.value) << c.text;
    }
}

struct ErrorCase {
    const char* text;
    const char* reason;
    // Counted from 1 in characters, not bytes: in "日付 ? 1" the question mark is at 4, though it is
    // the eighth byte.
    std::size_t column;
};

TEST(Expression, ErrorsNameTheirReasonAndColumn) {
    // Something missing at the end is reported one past the text: "1 +" has 3 characters and gives
    // 4. A string or bracket left open is reported where it opens, and a failing operation at its
    // operator, as in "5 % 0" at 3.
    const ErrorCase cases[] = {
        {"", "an empty expression", 1},
        {"1 +", "a value is missing", 4},
        {"(1 + 2", "\")\" is missing", 7},
        {"1 / 0 == 0", "division by zero", 3},
        {"5 % 0", "division by zero", 3},
        {"nobody > 1", "unknown name \"nobody\"", 1},
        {"speed > 1", "float", 1},
        {"hp && true", "an integer where a boolean is needed", 4},
        {"weather == 3", "a string compared with an integer", 9},
        {"\"open", "not closed", 1},
        {"日付 ? 1", "unexpected text", 4},
        {"? 1", "unexpected \"?\"", 1},
        {"3abc", "cannot start with a digit", 2},
        {"[unclosed", "\"]\" is missing", 1},
        {"\"\\n\"", "escapes", 2},
        {"1 2", "unexpected text", 3},
        {"hp >= 3", "the result is not an integer", 1},  // asked as an integer below
    };
    const ParameterTable table = World();
    for (const auto& c : cases) {
        const Expression expression = Expression::Parse(c.text);
        ExpressionError error;
        // "hp >= 3" is a valid boolean with hp at 70, so it fails only when asked for as an
        // integer. The string_view makes == compare the characters, not the pointers.
        const bool asInt = std::string_view(c.text) == "hp >= 3" ||
                           std::string_view(c.text) == "1 +" ||
                           std::string_view(c.text) == "(1 + 2";
        const bool ok = asInt ? expression.TryInt(table, &error).has_value()
                              : expression.TryBool(table, &error).has_value();
        ASSERT_FALSE(ok) << c.text;
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << c.text << ": " << error.reason;
        EXPECT_EQ(error.column, c.column) << c.text << ": " << error.reason;
    }
}

TEST(Expression, TooLongOrTooDeepIsAnError) {
    const ParameterTable table = World();
    // The limit on nesting lies between these two samples: 60 parentheses pass and 70 fail. Prefix
    // operators are limited too, as the 100 exclamation marks show.
    std::string deep(70, '(');
    deep += "1";
    deep += std::string(70, ')');
    EXPECT_FALSE(Expression::Parse(deep).IsValid());
    std::string fine(60, '(');
    fine += "1" + std::string(60, ')');
    EXPECT_TRUE(Expression::Parse(fine).IsValid());
    std::string bangs(100, '!');
    EXPECT_FALSE(Expression::Parse(bangs + "true").IsValid());
    // A flat sum that grows until it is just over the limit; it has no nesting, so its length is
    // what makes it invalid.
    std::string longText = "1";
    while (longText.size() <= MaxExpressionBytes) {
        longText += " + 1";
    }
    EXPECT_FALSE(Expression::Parse(longText).IsValid());
}

TEST(Expression, LoggingEvaluationAnswersZeroOrFalse) {
    log::Capture capture;
    const ParameterTable table = World();
    EXPECT_EQ(EvaluateInt("hp / 0", table), 0);
    EXPECT_FALSE(EvaluateBool("hp", table, "chapter07.tsv:41"));
    EXPECT_EQ(EvaluateInt("hp + 1", table), 71);
    // Three evaluations but two warnings: the one that succeeds logs nothing. The place is put in
    // front only where the caller gave one.
    const auto warnings = capture.Messages(log::Severity::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "Expression \"hp / 0\": division by zero at column 4");
    EXPECT_EQ(warnings[1],
              "chapter07.tsv:41: Expression \"hp\": the result is not a boolean at column 1");
}

}  // namespace
}  // namespace vt::scenario

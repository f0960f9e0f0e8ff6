#pragma once
// The scripts' expression language: conditions of `If`, `ElseIf` and `Choice`,
// integer and boolean `Param` values, and the game's own flag tests.
//
//   expr    := or
//   or      := and { "||" and }             and     := eq { "&&" eq }
//   eq      := rel { ("==" | "!=") rel }     rel     := add { ("<" | "<=" | ">" | ">=") add }
//   add     := mul { ("+" | "-") mul }       mul     := unary { ("*" | "/" | "%") unary }
//   unary   := ("!" | "-" | "+") unary | primary
//   primary := integer | "true" | "false" | string | name | "[" name-text "]" | "(" expr ")"
//
// A name is a run of ASCII letters, digits, `_`, `#`, `.`, `@` and non-ASCII
// characters, not starting with a digit (`F_MATSURIWOHIKAE_日付 >= 3`); any
// other name goes in brackets (`[a >= 3]`). Strings are double-quoted with `\"`
// and `\\`. Values are 64-bit integers, booleans and strings; a parameter reads
// as its type (a float parameter is an error). Integers saturate at the 64-bit
// bounds; `/` truncates toward zero; `/` and `%` by zero are errors.
//
// Parse once, evaluate often: a parsed expression is a flat list of nodes and
// its evaluation allocates nothing. Nothing throws; an error logs
// `Expression "<text>": <reason> at column <n>` and answers 0 or false.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt::scenario {

class ParameterTable;

struct ExpressionError {
    std::string reason;
    std::size_t column = 1;  // 1-based, in characters
};

inline constexpr std::size_t MaxExpressionBytes = 4096;
inline constexpr int MaxExpressionDepth = 64;

class Expression {
public:
    // An empty expression that fails to evaluate.
    Expression() = default;
    static Expression Parse(std::string_view text);

    bool IsValid() const { return !_error.has_value(); }
    const std::optional<ExpressionError>& SyntaxError() const { return _error; }
    const std::string& Text() const { return _text; }
    // `Expression "<text>": <reason> at column <n>`.
    std::string Describe(const ExpressionError& error) const;

    // Without logging: the value, or the error.
    std::optional<std::int64_t> TryInt(const ParameterTable& table,
                                       ExpressionError* error = nullptr) const;
    std::optional<bool> TryBool(const ParameterTable& table,
                                ExpressionError* error = nullptr) const;

    enum class Op : std::uint8_t {
        Int,
        Bool,
        String,
        Name,
        Not,
        Negate,
        Plus,
        Mul,
        Div,
        Mod,
        Add,
        Sub,
        Less,
        LessEqual,
        Greater,
        GreaterEqual,
        Equal,
        NotEqual,
        And,
        Or,
    };
    struct Node {
        Op op = Op::Int;
        std::int32_t left = -1;
        std::int32_t right = -1;
        std::uint32_t offset = 0;  // byte offset of the operator or operand in the text
        std::int64_t number = 0;   // Int and Bool literals
        std::string text;          // String literals and names
    };

private:
    friend class ExpressionParser;
    friend class ExpressionEvaluator;

    std::string _text;
    std::vector<Node> _nodes;
    std::int32_t _root = -1;
    std::optional<ExpressionError> _error;
};

// Evaluation with logging; errors answer 0 or false. `place` ("chapter07.tsv:41")
// prefixes the message when given.
std::int64_t EvaluateInt(const Expression& expression, const ParameterTable& table,
                         std::string_view place = {});
bool EvaluateBool(const Expression& expression, const ParameterTable& table,
                  std::string_view place = {});
std::int64_t EvaluateInt(std::string_view text, const ParameterTable& table,
                         std::string_view place = {});
bool EvaluateBool(std::string_view text, const ParameterTable& table, std::string_view place = {});

}  // namespace vt::scenario

/*
 * Turns expression text into a flat node list, then walks that list against a parameter table to
 * get an integer or a boolean. The parser writes straight into the Expression it is given, storing
 * children before their parent and setting the root last, so a failed parse leaves an error and no
 * root. The evaluator only reads the expression and the table, recursing from the root, and stops
 * at the first error. TryInt and TryBool hand that error back, while EvaluateInt and EvaluateBool
 * log it and answer 0 or false.
 */
#include "scenario/Expression.hpp"

#include <fmt/format.h>

#include <limits>

#include "log/Log.hpp"
#include "scenario/ParameterTable.hpp"
#include "scenario/Utf8Text.hpp"

namespace vt::scenario {

namespace {

constexpr std::int64_t IntMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t IntMin = std::numeric_limits<std::int64_t>::min();

// Bytes from 0x80 up pass without decoding, so each byte of a multi-byte UTF-8 character counts as
// part of the name. Callers cast to unsigned char first, since a signed char would make those
// bytes negative and fail the test.
bool IsNameByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '#' || c == '.' || c == '@' || c >= 0x80;
}

// An addition can overflow only when both operands have the same sign, so the sign of b alone
// tells which bound was crossed.
std::int64_t SaturatedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) {
        return b > 0 ? IntMax : IntMin;
    }
    return result;
}
// A subtraction overflows only when the signs differ: with b negative the true result is too
// large, otherwise it is too small.
std::int64_t SaturatedSub(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(a, b, &result)) {
        return b < 0 ? IntMax : IntMin;
    }
    return result;
}
// Neither operand can be zero when a product overflows, so comparing the signs is enough to pick
// the bound.
std::int64_t SaturatedMul(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_mul_overflow(a, b, &result)) {
        return (a < 0) == (b < 0) ? IntMax : IntMin;
    }
    return result;
}

}  // namespace

// Recursive descent over one text. After a failure the methods return -1 and each caller checks
// Failed() before it uses an index or stores a node, so nothing is added to the cleared list.
class ExpressionParser {
public:
    // The text is viewed inside the target itself, so the target's text must be set before the
    // parser is made and stay unchanged while it runs.
    ExpressionParser(Expression& target) : _e(target), _text(target._text) {}

    void Run() {
        // The limit also keeps the byte offsets well within the 32 bits a node has for them.
        if (_text.size() > MaxExpressionBytes) {
            Fail(0, fmt::format("a text of {} bytes is longer than {}", _text.size(),
                                MaxExpressionBytes));
            return;
        }
        SkipBlanks();
        if (_at == _text.size()) {
            Fail(_at, "an empty expression");
            return;
        }
        const std::int32_t root = ParseBinary(0);
        if (Failed()) {
            return;
        }
        SkipBlanks();
        // Parsing stops at the first thing that continues no operator level. In `1 2` the 1 is a
        // full expression, and the leftover 2 is reported here.
        if (_at != _text.size()) {
            Fail(_at, "unexpected text");
            return;
        }
        _e._root = root;
    }

private:
    using Op = Expression::Op;

    bool Failed() const { return _e._error.has_value(); }
    // Keeps the first error only, since later ones would be consequences of it. The -1 lets a
    // caller report and return an invalid index in one statement.
    std::int32_t Fail(std::size_t offset, std::string reason) {
        if (!Failed()) {
            _e._error = ExpressionError{std::move(reason), ColumnOf(_text, offset)};
            _e._nodes.clear();
        }
        return -1;
    }

    // Only space and tab are blanks. A full-width space is made of bytes from 0x80 up, so
    // IsNameByte takes it as part of a name.
    void SkipBlanks() {
        while (_at < _text.size() && (_text[_at] == ' ' || _text[_at] == '\t')) {
            ++_at;
        }
    }
    bool Take(std::string_view token) {
        SkipBlanks();
        if (_text.substr(_at).starts_with(token)) {
            _at += token.size();
            return true;
        }
        return false;
    }

    // Nodes refer to each other by index because the vector may move its storage as it grows,
    // which would break pointers.
    std::int32_t Add(Expression::Node node) {
        _e._nodes.push_back(std::move(node));
        return static_cast<std::int32_t>(_e._nodes.size() - 1);
    }

    // Precedence climbing over the binary levels, lowest first.
    static constexpr int Levels = 6;
    // Consumes an operator of the given level if one comes next, and otherwise moves past blanks
    // only.
    std::optional<Op> BinaryAt(int level) {
        SkipBlanks();
        const std::string_view rest = _text.substr(_at);
        auto match = [&](std::string_view token, Op op) -> std::optional<Op> {
            if (rest.starts_with(token)) {
                _at += token.size();
                return op;
            }
            return std::nullopt;
        };
        switch (level) {
            case 0:
                return match("||", Op::Or);
            case 1:
                return match("&&", Op::And);
            case 2:
                if (auto op = match("==", Op::Equal)) {
                    return op;
                }
                return match("!=", Op::NotEqual);
            case 3:
                // The two-character tokens must be tried first. With `<` ahead of `<=`, `a <= 3`
                // would match `<` and then fail on the `=` left where an operand belongs.
                if (auto op = match("<=", Op::LessEqual)) {
                    return op;
                }
                if (auto op = match(">=", Op::GreaterEqual)) {
                    return op;
                }
                if (auto op = match("<", Op::Less)) {
                    return op;
                }
                return match(">", Op::Greater);
            case 4:
                if (auto op = match("+", Op::Add)) {
                    return op;
                }
                return match("-", Op::Sub);
            default:
                if (auto op = match("*", Op::Mul)) {
                    return op;
                }
                if (auto op = match("/", Op::Div)) {
                    return op;
                }
                return match("%", Op::Mod);
        }
    }

    // Each level reads its operands from the next tighter level, so in `1 + 2 * 3` the right side
    // of `+` is the whole product. The loop folds to the left: `1 - 2 - 3` becomes (1 - 2) - 3,
    // which is -4.
    std::int32_t ParseBinary(int level) {
        if (level == Levels) {
            return ParseUnary();
        }
        std::int32_t left = ParseBinary(level + 1);
        while (!Failed()) {
            // Blanks are skipped before the position is saved, so an error found in evaluation
            // points at the operator itself.
            const std::size_t at = (SkipBlanks(), _at);
            const auto op = BinaryAt(level);
            if (!op) {
                break;
            }
            const std::int32_t right = ParseBinary(level + 1);
            if (Failed()) {
                return -1;
            }
            left = Add({*op, left, right, static_cast<std::uint32_t>(at), 0, {}});
        }
        return left;
    }

    // Every parenthesis and every unary operator passes through here again, so this one counter
    // bounds the recursion of both. The operand itself counts as one: 63 parentheses around a name
    // are accepted, 64 are not.
    std::int32_t ParseUnary() {
        if (++_depth > MaxExpressionDepth) {
            return Fail(_at, fmt::format("nesting deeper than {}", MaxExpressionDepth));
        }
        SkipBlanks();
        const std::size_t at = _at;
        std::int32_t result = -1;
        std::optional<Op> op;
        // "!=" is no unary operator; the binary level will see it.
        if (_at < _text.size() && _text[_at] == '!' && !_text.substr(_at).starts_with("!=")) {
            op = Op::Not;
        } else if (_at < _text.size() && _text[_at] == '-') {
            op = Op::Negate;
        } else if (_at < _text.size() && _text[_at] == '+') {
            op = Op::Plus;
        }
        if (op) {
            ++_at;
            const std::int32_t operand = ParseUnary();
            result = Failed() ? -1 : Add({*op, operand, -1, static_cast<std::uint32_t>(at), 0, {}});
        } else {
            result = ParsePrimary();
        }
        --_depth;
        return result;
    }

    std::int32_t ParsePrimary() {
        SkipBlanks();
        const std::size_t at = _at;
        if (_at == _text.size()) {
            return Fail(_at, "a value is missing");
        }
        const unsigned char c = static_cast<unsigned char>(_text[_at]);
        if (c == '(') {
            ++_at;
            const std::int32_t inner = ParseBinary(0);
            if (Failed()) {
                return -1;
            }
            if (!Take(")")) {
                return Fail(_at, "\")\" is missing");
            }
            // Parentheses leave no node; the grouping is already in the shape of the tree.
            return inner;
        }
        if (c >= '0' && c <= '9') {
            std::int64_t value = 0;
            while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') {
                // A literal too large for 64 bits stops at IntMax instead of wrapping.
                value = SaturatedAdd(SaturatedMul(value, 10), _text[_at] - '0');
                ++_at;
            }
            // Since `.` is a name byte, `3.5` is refused here as well as `3abc`; there are no
            // float literals.
            if (_at < _text.size() && IsNameByte(static_cast<unsigned char>(_text[_at]))) {
                return Fail(_at, "a name cannot start with a digit");
            }
            return Add({Op::Int, -1, -1, static_cast<std::uint32_t>(at), value, {}});
        }
        if (c == '"') {
            ++_at;
            std::string text;
            while (true) {
                if (_at == _text.size()) {
                    // Points at the opening quote, as the end of the text would not show which
                    // string was left open.
                    return Fail(at, "the string is not closed");
                }
                const char d = _text[_at++];
                if (d == '"') {
                    break;
                }
                if (d == '\\') {
                    if (_at < _text.size() && (_text[_at] == '"' || _text[_at] == '\\')) {
                        text += _text[_at++];
                        continue;
                    }
                    return Fail(_at - 1, "only \\\" and \\\\ are escapes");
                }
                text += d;
            }
            return Add({Op::String, -1, -1, static_cast<std::uint32_t>(at), 0, std::move(text)});
        }
        if (c == '[') {
            // The name ends at the first `]`, so it cannot contain one, and blanks inside are
            // kept: `[ a ]` looks up the name with both spaces.
            const std::size_t close = _text.find(']', _at + 1);
            if (close == std::string_view::npos) {
                return Fail(at, "\"]\" is missing");
            }
            std::string name(_text.substr(_at + 1, close - _at - 1));
            if (name.empty()) {
                return Fail(at, "an empty name");
            }
            _at = close + 1;
            return Add({Op::Name, -1, -1, static_cast<std::uint32_t>(at), 0, std::move(name)});
        }
        if (IsNameByte(c)) {
            while (_at < _text.size() && IsNameByte(static_cast<unsigned char>(_text[_at]))) {
                ++_at;
            }
            const std::string_view name = _text.substr(at, _at - at);
            // Compared only after the whole run is read, so `trueish` stays a name. The bracket
            // form skips this test, so `[true]` reads a parameter of that name.
            if (name == "true" || name == "false") {
                return Add(
                    {Op::Bool, -1, -1, static_cast<std::uint32_t>(at), name == "true" ? 1 : 0, {}});
            }
            return Add({Op::Name, -1, -1, static_cast<std::uint32_t>(at), 0, std::string(name)});
        }
        // A byte that gets here is ASCII, because higher ones were taken as name bytes, so one
        // byte is the whole character.
        return Fail(at, fmt::format("unexpected \"{}\"", RepairUtf8(_text.substr(at, 1))));
    }

    Expression& _e;
    std::string_view _text;
    std::size_t _at = 0;
    int _depth = 0;
};

// A value during evaluation; a string is viewed in the expression or the table.
struct EvalValue {
    enum class Kind : std::uint8_t { Int, Bool, String } kind = Kind::Int;
    // Holds 0 or 1 for a Bool, which lets Binary compare integers and booleans through the same
    // field.
    std::int64_t number = 0;
    std::string_view text;
};

// Made for a single evaluation. It borrows the expression and the table, and string values point
// into them, so neither may change while it runs.
class ExpressionEvaluator {
public:
    ExpressionEvaluator(const Expression& e, const ParameterTable& table) : _e(e), _table(table) {}

    bool Run(EvalValue& out) {
        // Covers two cases: a failed parse, whose stored error is reported again on every
        // evaluation, and a default-made Expression, which has no error but no root either.
        if (!_e.IsValid() || _e._root < 0) {
            _error = _e._error.value_or(ExpressionError{"an empty expression", 1});
            return false;
        }
        return Eval(_e._root, out);
    }
    ExpressionError& Error() { return _error; }

private:
    using Op = Expression::Op;
    using Kind = EvalValue::Kind;

    // The node given decides the reported column. Type errors pass the operator's node, so `1 +
    // true` is reported at the `+`, not at the operand.
    bool Fail(const Expression::Node& node, std::string reason) {
        _error = ExpressionError{std::move(reason), ColumnOf(_e._text, node.offset)};
        return false;
    }
    static std::string_view KindName(Kind kind) {
        switch (kind) {
            case Kind::Int:
                return "an integer";
            case Kind::Bool:
                return "a boolean";
            default:
                return "a string";
        }
    }
    bool Expect(const Expression::Node& node, const EvalValue& value, Kind kind) {
        if (value.kind == kind) {
            return true;
        }
        return Fail(node,
                    fmt::format("{} where {} is needed", KindName(value.kind), KindName(kind)));
    }

    // Uses `out` as working space for the left operand, so its content means nothing after a false
    // return.
    bool Eval(std::int32_t index, EvalValue& out) {
        const Expression::Node& node = _e._nodes[static_cast<std::size_t>(index)];
        switch (node.op) {
            case Op::Int:
                out = {Kind::Int, node.number, {}};
                return true;
            case Op::Bool:
                out = {Kind::Bool, node.number, {}};
                return true;
            case Op::String:
                out = {Kind::String, 0, node.text};
                return true;
            case Op::Name:
                return ReadName(node, out);
            case Op::Not:
                if (!Eval(node.left, out) || !Expect(node, out, Kind::Bool)) {
                    return false;
                }
                out.number = out.number != 0 ? 0 : 1;
                return true;
            case Op::Negate:
            case Op::Plus:
                if (!Eval(node.left, out) || !Expect(node, out, Kind::Int)) {
                    return false;
                }
                if (node.op == Op::Negate) {
                    // The negative of IntMin does not fit in 64 bits, so it saturates like the
                    // other operations.
                    out.number = out.number == IntMin ? IntMax : -out.number;
                }
                return true;
            case Op::And:
            case Op::Or: {
                if (!Eval(node.left, out) || !Expect(node, out, Kind::Bool)) {
                    return false;
                }
                const bool left = out.number != 0;
                // True for `||` with a true left side and for `&&` with a false one; `out` already
                // holds the answer. The right side is then not evaluated, so an unknown name or a
                // wrong type there goes unreported.
                if (left == (node.op == Op::Or)) {
                    return true;  // short circuit
                }
                return Eval(node.right, out) && Expect(node, out, Kind::Bool);
            }
            default:
                return Binary(node, out);
        }
    }

    bool ReadName(const Expression::Node& node, EvalValue& out) {
        const ParamValue* value = _table.Find(node.text);
        if (value == nullptr) {
            return Fail(node, fmt::format("unknown name \"{}\"", node.text));
        }
        // The cases are positions in the ParamValue variant: 0 is bool, 1 is a 32-bit integer, 3
        // is a string. Reordering its alternatives requires changing them too, or std::get would
        // throw on the mismatch.
        switch (value->index()) {
            case 0:
                out = {Kind::Bool, std::get<bool>(*value) ? 1 : 0, {}};
                return true;
            case 1:
                out = {Kind::Int, std::get<std::int32_t>(*value), {}};
                return true;
            case 3:
                out = {Kind::String, 0, std::get<std::string>(*value)};
                return true;
            default:
                return Fail(node, fmt::format("\"{}\" is a float, which expressions do not read",
                                              node.text));
        }
    }

    // Unlike `&&` and `||`, always needs both sides, and the left one is evaluated first, so its
    // error is the one reported.
    bool Binary(const Expression::Node& node, EvalValue& out) {
        EvalValue right;
        if (!Eval(node.left, out) || !Eval(node.right, right)) {
            return false;
        }
        // Handled before the integer check because equality also accepts two booleans or two
        // strings. Mixed kinds are an error, not simply unequal: `1 == true` fails.
        if (node.op == Op::Equal || node.op == Op::NotEqual) {
            if (out.kind != right.kind) {
                return Fail(node, fmt::format("{} compared with {}", KindName(out.kind),
                                              KindName(right.kind)));
            }
            const bool equal =
                out.kind == Kind::String ? out.text == right.text : out.number == right.number;
            // One test serves both operators. For `2 != 3`, equal is false and the operator is not
            // Equal, so the two sides match and the result is true.
            out = {Kind::Bool, (equal == (node.op == Op::Equal)) ? 1 : 0, {}};
            return true;
        }
        // Ordering needs integers, so `1 < 2 < 3` is an error: the first comparison gives a
        // boolean, which the second cannot take.
        if (!Expect(node, out, Kind::Int) || !Expect(node, right, Kind::Int)) {
            return false;
        }
        const std::int64_t a = out.number;
        const std::int64_t b = right.number;
        switch (node.op) {
            case Op::Add:
                out.number = SaturatedAdd(a, b);
                return true;
            case Op::Sub:
                out.number = SaturatedSub(a, b);
                return true;
            case Op::Mul:
                out.number = SaturatedMul(a, b);
                return true;
            case Op::Div:
                if (b == 0) {
                    return Fail(node, "division by zero");
                }
                // IntMin / -1 is one past IntMax and undefined in C++, so it saturates.
                out.number = (a == IntMin && b == -1) ? IntMax : a / b;
                return true;
            case Op::Mod:
                if (b == 0) {
                    return Fail(node, "division by zero");
                }
                // Any integer divided by -1 leaves 0, and answering directly avoids the undefined
                // IntMin % -1. Otherwise the sign follows the left operand: `-7 % 3` is -1.
                out.number = b == -1 ? 0 : a % b;
                return true;
            default:
                break;
        }
        bool holds = false;
        switch (node.op) {
            case Op::Less:
                holds = a < b;
                break;
            case Op::LessEqual:
                holds = a <= b;
                break;
            case Op::Greater:
                holds = a > b;
                break;
            // Only GreaterEqual is left at this point. A new operator without its own case would
            // also land here and act as `>=`.
            default:
                holds = a >= b;
                break;
        }
        out = {Kind::Bool, holds ? 1 : 0, {}};
        return true;
    }

    const Expression& _e;
    const ParameterTable& _table;
    ExpressionError _error;
};

Expression Expression::Parse(std::string_view text) {
    Expression expression;
    expression._text = std::string(text.substr(0, MaxExpressionBytes + 1));
    if (text.size() > MaxExpressionBytes) {
        expression._text = std::string(text);
    }
    // A syntax error is not reported here; it stays in the returned expression, for IsValid or the
    // first evaluation to show.
    ExpressionParser(expression).Run();
    return expression;
}

// The cut at 200 bytes may split a multi-byte character, so the piece is repaired before printing.
// The column still counts in the full text and may lie beyond the part shown.
std::string Expression::Describe(const ExpressionError& error) const {
    return fmt::format("Expression \"{}\": {} at column {}", RepairUtf8(_text.substr(0, 200)),
                       error.reason, error.column);
}

// Booleans are not converted, so `true` is an error here. A wrong result type belongs to the
// expression as a whole and is reported at column 1. On success `error` is left untouched.
std::optional<std::int64_t> Expression::TryInt(const ParameterTable& table,
                                               ExpressionError* error) const {
    ExpressionEvaluator evaluator(*this, table);
    EvalValue value;
    if (evaluator.Run(value)) {
        if (value.kind == EvalValue::Kind::Int) {
            return value.number;
        }
        evaluator.Error() = {"the result is not an integer", 1};
    }
    if (error != nullptr) {
        *error = std::move(evaluator.Error());
    }
    return std::nullopt;
}

// Integers do not count as conditions: `3` is an error, and a test for non-zero has to be written
// out as `x != 0`.
std::optional<bool> Expression::TryBool(const ParameterTable& table, ExpressionError* error) const {
    ExpressionEvaluator evaluator(*this, table);
    EvalValue value;
    if (evaluator.Run(value)) {
        if (value.kind == EvalValue::Kind::Bool) {
            return value.number != 0;
        }
        evaluator.Error() = {"the result is not a boolean", 1};
    }
    if (error != nullptr) {
        *error = std::move(evaluator.Error());
    }
    return std::nullopt;
}

namespace {

void LogError(const Expression& expression, const ExpressionError& error, std::string_view place) {
    if (place.empty()) {
        log::Warning("{}", expression.Describe(error));
    } else {
        log::Warning("{}: {}", place, expression.Describe(error));
    }
}

}  // namespace

// A failed evaluation looks the same as a real 0; a caller that must tell them apart needs TryInt.
std::int64_t EvaluateInt(const Expression& expression, const ParameterTable& table,
                         std::string_view place) {
    ExpressionError error;
    if (auto value = expression.TryInt(table, &error)) {
        return *value;
    }
    LogError(expression, error, place);
    return 0;
}

// An error makes the whole answer false, whatever surrounds it: with `x` unknown, both `x` and
// `!x` give false.
bool EvaluateBool(const Expression& expression, const ParameterTable& table,
                  std::string_view place) {
    ExpressionError error;
    if (auto value = expression.TryBool(table, &error)) {
        return *value;
    }
    LogError(expression, error, place);
    return false;
}

// Parses anew on each call, so text that is evaluated repeatedly is better kept as a parsed
// Expression.
std::int64_t EvaluateInt(std::string_view text, const ParameterTable& table,
                         std::string_view place) {
    return EvaluateInt(Expression::Parse(text), table, place);
}

bool EvaluateBool(std::string_view text, const ParameterTable& table, std::string_view place) {
    return EvaluateBool(Expression::Parse(text), table, place);
}

}  // namespace vt::scenario

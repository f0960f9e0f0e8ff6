// Expressions from any text: parsing and evaluation never throw, and an
// expression that parses evaluates to a value of exactly one type or an error.
#include "fuzz/Fuzz.hpp"
#include "scenario/Expression.hpp"
#include "scenario/ParameterTable.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vt::scenario;
    vt::fuzz::Start();
    static const ParameterTable table = [] {
        ParameterTable t;
        t.Set("hp", std::int32_t{100});
        t.Set("flag", true);
        t.Set("weather", "Sunny");
        t.Set("speed", 0.5f);
        t.Set("日付", std::int32_t{3});
        return t;
    }();
    const Expression expression = Expression::Parse(vt::fuzz::AsText(data, size));
    const bool isInt = expression.TryInt(table).has_value();
    const bool isBool = expression.TryBool(table).has_value();
    vt::fuzz::Check(!(isInt && isBool), "a value has one type");
    vt::fuzz::Check(expression.IsValid() || (!isInt && !isBool), "a syntax error never evaluates");
    return 0;
}

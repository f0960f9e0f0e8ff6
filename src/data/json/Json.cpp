#include "data/json/Json.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace vt::json {
namespace {

// A parsed number as the double the document keeps, made safe for the narrowing
// to a single float. The text is rounded to a double first; when that double falls
// exactly halfway between two floats, the narrowing would round the tie to even
// and could pick the wrong float (7.038531e-26 is such a text). Then the double
// is moved one step towards the float the text itself rounds to.
double SafeForFloat(double value, const std::string& text) {
    constexpr double floatRange = 0x1.ffffffp127;
    if (!(std::fabs(value) < floatRange)) {
        return value;
    }
    const float nearest = static_cast<float>(value);
    if (static_cast<double>(nearest) == value) {
        return value;
    }
    const float other =
        std::nextafter(nearest, value > nearest ? std::numeric_limits<float>::max()
                                                : -std::numeric_limits<float>::max());
    const double midpoint = (static_cast<double>(nearest) + static_cast<double>(other)) / 2;
    if (midpoint != value) {
        return value;
    }
    float exact = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), exact);
    if (error != std::errc{} || exact != other) {
        return value;
    }
    return std::nextafter(value, static_cast<double>(other));
}

// Builds the document while the parser walks the text. A key given twice keeps
// its first place and its later value; nesting deeper than the limit stops the
// parse.
class DocumentBuilder {
public:
    using String = JsonValue::string_t;

    explicit DocumentBuilder(JsonValue& root) : _root(root) {}

    bool null() {
        Add(nullptr);
        return true;
    }
    bool boolean(bool value) {
        Add(value);
        return true;
    }
    bool number_integer(JsonValue::number_integer_t value) {
        Add(value);
        return true;
    }
    bool number_unsigned(JsonValue::number_unsigned_t value) {
        Add(value);
        return true;
    }
    bool number_float(JsonValue::number_float_t value, const String& text) {
        Add(SafeForFloat(value, text));
        return true;
    }
    bool string(String& value) {
        Add(value);
        return true;
    }
    bool binary(JsonValue::binary_t& /*value*/) {
        throw JsonParseError("Binary values are not JSON text.");
    }
    bool start_object(std::size_t /*size*/) { return Open(JsonValue::value_t::object); }
    bool key(String& key) {
        _member = &(*_open.back())[key];
        return true;
    }
    bool end_object() {
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t /*size*/) { return Open(JsonValue::value_t::array); }
    bool end_array() {
        _open.pop_back();
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const JsonValue::exception& error) {
        throw JsonParseError(error.what());
    }

private:
    template <typename Value>
    JsonValue* Add(Value&& value) {
        if (_open.empty()) {
            _root = JsonValue(std::forward<Value>(value));
            return &_root;
        }
        JsonValue& container = *_open.back();
        if (container.is_array()) {
            container.emplace_back(std::forward<Value>(value));
            return &container.back();
        }
        *_member = JsonValue(std::forward<Value>(value));
        return _member;
    }

    bool Open(JsonValue::value_t kind) {
        if (_open.size() >= MaxDepth) {
            throw JsonParseError("JSON nested deeper than " + std::to_string(MaxDepth) +
                                 " levels.");
        }
        _open.push_back(Add(kind));
        return true;
    }

    JsonValue& _root;
    std::vector<JsonValue*> _open;  // the arrays and objects not yet closed
    JsonValue* _member = nullptr;   // where the value of the last key goes
};

}  // namespace

JsonValue ParseJson(std::string_view text) {
    JsonValue root;
    DocumentBuilder builder(root);
    try {
        JsonValue::sax_parse(text.begin(), text.end(), &builder);
    } catch (const JsonValue::exception& error) {
        throw JsonParseError(error.what());
    }
    return root;
}

}  // namespace vt::json

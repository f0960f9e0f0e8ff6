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
double SafeForFloat(double value, std::string_view text) {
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

// Builds the document while the parser walks the text. The values of the open
// arrays and objects wait on one stack and become their container when it
// closes, so every container is allocated once at its final size. A key given
// twice keeps its first place and its later value.
class DocumentBuilder {
public:
    DocumentBuilder() {
        _values.reserve(64);
        _keys.reserve(32);
    }

    void Null() { _values.emplace_back(nullptr); }
    void Bool(bool value) { _values.emplace_back(value); }
    void Integer(std::int64_t value) { _values.emplace_back(value); }
    void Unsigned(std::uint64_t value) { _values.emplace_back(value); }
    void Float(double value, std::string_view text) {
        _values.emplace_back(SafeForFloat(value, text));
    }
    void String(std::string_view value) { _values.emplace_back(std::string(value)); }
    void Key(std::string_view key) { _keys.emplace_back(key); }

    void StartObject() { _open.push_back({_values.size(), _keys.size()}); }
    void EndObject() {
        const Open open = _open.back();
        _open.pop_back();
        JsonValue object(JsonValue::value_t::object);
        auto& members = object.get_ref<JsonValue::object_t&>();
        members.reserve(_keys.size() - open.keys);
        for (std::size_t i = 0; i < _keys.size() - open.keys; ++i) {
            std::string& key = _keys[open.keys + i];
            JsonValue& value = _values[open.values + i];
            if (auto existing = FindMember(members, key)) {
                *existing = std::move(value);
            } else {
                members.emplace_back(std::move(key), std::move(value));
            }
        }
        _keys.resize(open.keys);
        _values.resize(open.values);
        _values.push_back(std::move(object));
    }

    void StartArray() { _open.push_back({_values.size(), _keys.size()}); }
    void EndArray() {
        const Open open = _open.back();
        _open.pop_back();
        JsonValue array(JsonValue::value_t::array);
        auto& elements = array.get_ref<JsonValue::array_t&>();
        elements.reserve(_values.size() - open.values);
        for (std::size_t i = open.values; i < _values.size(); ++i) {
            elements.push_back(std::move(_values[i]));
        }
        _values.resize(open.values);
        _values.push_back(std::move(array));
    }

    JsonValue TakeDocument() { return std::move(_values.front()); }

private:
    struct Open {
        std::size_t values;
        std::size_t keys;
    };

    static JsonValue* FindMember(JsonValue::object_t& members, const std::string& key) {
        for (auto& [name, value] : members) {
            if (name == key) {
                return &value;
            }
        }
        return nullptr;
    }

    std::vector<JsonValue> _values;  // the values of the open containers, in order
    std::vector<std::string> _keys;  // the keys of the open objects, in order
    std::vector<Open> _open;         // where each open container's values start
};

}  // namespace

void ThrowSyntaxError(std::size_t offset, std::string_view what) {
    throw JsonParseError("Invalid JSON at byte " + std::to_string(offset) + ": " +
                         std::string(what) + ".");
}

JsonValue ParseJson(std::string_view text) {
    DocumentBuilder builder;
    JsonParser(text, builder).Parse();
    return builder.TakeDocument();
}

}  // namespace vt::json

/*
 * Reads and writes the basic values that the other forms are built from, checking the JSON kind
 * before taking a value out. Numbers are narrowed only after a range check, so a value that does
 * not fit is an error and not a wrapped or infinite result. Byte arrays pass through the Base64
 * codec, and the vector reads its axes through the float form.
 */
#include "data/json/JsonBasicForms.hpp"

#include <cmath>
#include <limits>

#include "data/json/Base64.hpp"
#include "data/json/JsonDocument.hpp"

namespace vt::json {

std::string JsonForm<std::string>::Read(const JsonValue& json) {
    if (json.IsString()) {
        return std::string(json.String());
    }
    if (json.IsNull()) {
        return {};
    }
    // ThrowWrongKind must not return, as there is no value to give back after it.
    ThrowWrongKind("a string", json);
}

std::int32_t Int32FromNumber(const JsonValue& json) {
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    if (json.Kind() == JsonKind::Integer) {
        // The comparison is made on the wide integer, before the cast: 2147483648 is refused here
        // instead of wrapping to a negative number.
        if (const auto value = json.Integer(); value >= min && value <= max) {
            return static_cast<std::int32_t>(value);
        }
    }
    ThrowWrongKind("a 32-bit integer", json);
}

std::int32_t JsonForm<std::int32_t>::Read(const JsonValue& json) {
    return Int32FromNumber(json);
}

float JsonForm<float>::Read(const JsonValue& json) {
    switch (json.Kind()) {
        case JsonKind::Integer:
            // Straight from the integer: through a double, a large one could round twice.
            return static_cast<float>(json.Integer());
        case JsonKind::Unsigned:
            return static_cast<float>(json.Unsigned());
        case JsonKind::Double:
            break;
        default:
            ThrowWrongKind("a number", json);
    }
    const double value = json.Double();
    // Everything below the midpoint between the largest float and 2^128 rounds to
    // a finite float; beyond it the number has no float.
    constexpr double limit = 0x1.ffffffp127;
    // The negated comparison also refuses NaN, and the limit itself, which would round to
    // infinity.
    if (!(std::fabs(value) < limit)) {
        ThrowWrongKind("a single-precision number", json);
    }
    // An example is 16777217.0, exactly midway between the floats 16777216 and 16777218.
    if (IsHalfwayBetweenFloats(value)) {
        // Which float is right depends on the text: the document reads it again.
        throw JsonFloatTie();
    }
    return static_cast<float>(value);
}

bool JsonForm<bool>::Read(const JsonValue& json) {
    if (!json.IsBool()) {
        ThrowWrongKind("true or false", json);
    }
    return json.Bool();
}

void JsonForm<std::vector<std::uint8_t>>::Write(JsonWriter& writer,
                                                const std::vector<std::uint8_t>& value) {
    writer.String(Base64::Encode(value));
}

std::vector<std::uint8_t> JsonForm<std::vector<std::uint8_t>>::Read(const JsonValue& json) {
    if (json.IsNull()) {
        return {};
    }
    if (!json.IsString()) {
        ThrowWrongKind("a Base64 string", json);
    }
    auto bytes = Base64::Decode(json.String());
    // An empty string is not an error: it decodes to a present but empty vector, which differs
    // from no value.
    if (!bytes) {
        throw JsonParseError("Expected a Base64 string, found text that is not Base64.");
    }
    // Returning *bytes without the move would copy the vector, since it lives inside the optional.
    return std::move(*bytes);
}

void JsonForm<engine::Vector2>::Write(JsonWriter& writer, const engine::Vector2& value) {
    writer.BeginObject();
    writer.Key("x");
    writer.Float(value.x);
    writer.Comma();
    writer.Key("y");
    writer.Float(value.y);
    writer.EndObject();
}

engine::Vector2 JsonForm<engine::Vector2>::Read(const JsonValue& json) {
    const JsonObjectReader members(json);
    return {members.Value<float>("x"), members.Value<float>("y")};
}

}  // namespace vt::json

#include "data/json/JsonBasicForms.hpp"

#include <cmath>
#include <limits>

#include "data/json/Base64.hpp"

namespace vt::json {

std::string JsonForm<std::string>::Read(const JsonValue& json) {
    if (json.is_string()) {
        return json.get_ref<const std::string&>();
    }
    if (json.is_null()) {
        return {};
    }
    ThrowWrongKind("a string", json);
}

std::int32_t Int32FromNumber(const JsonValue& json) {
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    if (json.is_number_unsigned()) {
        if (const auto value = json.get<std::uint64_t>();
            value <= static_cast<std::uint64_t>(max)) {
            return static_cast<std::int32_t>(value);
        }
    } else if (json.is_number_integer()) {
        if (const auto value = json.get<std::int64_t>(); value >= min && value <= max) {
            return static_cast<std::int32_t>(value);
        }
    }
    ThrowWrongKind("a 32-bit integer", json);
}

std::int32_t JsonForm<std::int32_t>::Read(const JsonValue& json) {
    return Int32FromNumber(json);
}

float JsonForm<float>::Read(const JsonValue& json) {
    if (!json.is_number()) {
        ThrowWrongKind("a number", json);
    }
    const double value = json.get<double>();
    // Everything below the midpoint between the largest float and 2^128 rounds to
    // a finite float; beyond it the number has no float.
    constexpr double limit = 0x1.ffffffp127;
    if (!(std::fabs(value) < limit)) {
        ThrowWrongKind("a single-precision number", json);
    }
    return static_cast<float>(value);
}

bool JsonForm<bool>::Read(const JsonValue& json) {
    if (!json.is_boolean()) {
        ThrowWrongKind("true or false", json);
    }
    return json.get<bool>();
}

void JsonForm<std::vector<std::uint8_t>>::Write(JsonWriter& writer,
                                                const std::vector<std::uint8_t>& value) {
    writer.String(Base64::Encode(value));
}

std::vector<std::uint8_t> JsonForm<std::vector<std::uint8_t>>::Read(const JsonValue& json) {
    if (json.is_null()) {
        return {};
    }
    if (!json.is_string()) {
        ThrowWrongKind("a Base64 string", json);
    }
    auto bytes = Base64::Decode(json.get_ref<const std::string&>());
    if (!bytes) {
        throw JsonParseError("Expected a Base64 string, found text that is not Base64.");
    }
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

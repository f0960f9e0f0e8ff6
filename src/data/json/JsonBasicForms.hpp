#pragma once
// The forms of the built-in kinds, the enumerations and the engine's 2-D vector.
//
// - string: a JSON string; null reads as the empty string.
// - 32-bit integer: a JSON integer in range; 3.5 or 5000000000 is a parse error,
//   never a truncation.
// - single float: the shortest text that reads back to the same float; any JSON
//   number reads, one beyond the float range is a parse error.
// - boolean: true or false.
// - byte array: the Base64 text of the bytes; null reads as no bytes.
// - enumeration: the member's name. Read from a member name (case-sensitive) or
//   the decimal text of a member's value, or from a JSON number that is a
//   member's value. A text or number that denotes no member is the
//   undefined-name error; any other JSON kind, null included, the
//   enumeration-token error.
// - 2-D vector: {"x":..,"y":..}; a missing axis reads 0, null is the value-type
//   null error.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/JsonForm.hpp"
#include "domain/EnumTraits.hpp"
#include "engine/Math.hpp"

namespace vt::json {

template <>
struct JsonForm<std::string> {
    static void Write(JsonWriter& writer, const std::string& value) { writer.String(value); }
    static std::string Read(const JsonValue& json);
};

template <>
struct JsonForm<std::int32_t> {
    static void Write(JsonWriter& writer, std::int32_t value) { writer.Int32(value); }
    static std::int32_t Read(const JsonValue& json);
};

template <>
struct JsonForm<float> {
    static void Write(JsonWriter& writer, float value) { writer.Float(value); }
    static float Read(const JsonValue& json);
};

template <>
struct JsonForm<bool> {
    static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
    static bool Read(const JsonValue& json);
};

// Byte arrays are Base64 texts, not lists of numbers.
template <>
struct JsonForm<std::vector<std::uint8_t>> {
    static void Write(JsonWriter& writer, const std::vector<std::uint8_t>& value);
    static std::vector<std::uint8_t> Read(const JsonValue& json);
};

template <>
struct JsonForm<engine::Vector2> {
    static void Write(JsonWriter& writer, const engine::Vector2& value);
    static engine::Vector2 Read(const JsonValue& json);
};

// The name of the member with this value, or empty when no member has it.
template <GameEnum E>
std::string_view MemberName(E value) {
    const auto members = EnumMembers<E>();
    const auto found = std::lower_bound(
        members.begin(), members.end(), ToInt(value),
        [](const EnumMember<E>& member, std::int32_t v) { return ToInt(member.value) < v; });
    return found != members.end() && found->value == value ? found->name : std::string_view{};
}

// The member a text denotes (its name or the decimal text of its value); any other
// text is the undefined-name error.
template <GameEnum E>
E EnumFromText(std::string_view text) {
    E member{};
    if (!TryParseEnum(text, member)) {
        throw JsonUndefinedNameError(std::string(text));
    }
    return member;
}

// The 32-bit value of a JSON integer; a parse error for any other number.
std::int32_t Int32FromNumber(const JsonValue& json);

template <GameEnum E>
struct JsonForm<E> {
    static void Write(JsonWriter& writer, E value) {
        const std::string_view name = MemberName(value);
        if (name.empty()) {
            // A value without a member keeps its number, as its name text does.
            writer.String(std::to_string(ToInt(value)));
        } else {
            writer.String(name);
        }
    }

    static E Read(const JsonValue& json) {
        if (json.IsString()) {
            return EnumFromText<E>(json.String());
        }
        if (json.IsNumber()) {
            const auto value = static_cast<E>(Int32FromNumber(json));
            if (!IsDefined(value)) {
                throw JsonUndefinedNameError(std::to_string(ToInt(value)));
            }
            return value;
        }
        throw JsonEnumTokenError();
    }
};

}  // namespace vt::json

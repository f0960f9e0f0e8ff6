#include "data/json/JsonForm.hpp"

#include <cmath>

namespace vt::json {
namespace {

const JsonValue::object_t& MembersOf(const JsonValue& json) {
    if (json.is_null()) {
        throw JsonValueTypeNullError();
    }
    if (!json.is_object()) {
        ThrowWrongKind("an object", json);
    }
    return json.get_ref<const JsonValue::object_t&>();
}

}  // namespace

std::string DescribeJson(const JsonValue& json) {
    switch (json.type()) {
        case JsonValue::value_t::null:
            return "null";
        case JsonValue::value_t::object:
            return "an object";
        case JsonValue::value_t::array:
            return "an array";
        case JsonValue::value_t::string:
            return "a string";
        case JsonValue::value_t::boolean:
            return json.get<bool>() ? "true" : "false";
        case JsonValue::value_t::number_integer:
            return std::to_string(json.get<std::int64_t>());
        case JsonValue::value_t::number_unsigned:
            return std::to_string(json.get<std::uint64_t>());
        case JsonValue::value_t::number_float: {
            if (!std::isfinite(json.get<double>())) {
                return "a number out of range";
            }
            std::string text;
            JsonWriter::AppendDouble(text, json.get<double>());
            return text;
        }
        default:
            return std::string(json.type_name());
    }
}

void ThrowWrongKind(std::string_view expected, const JsonValue& json) {
    throw JsonParseError("Expected " + std::string(expected) + ", found " + DescribeJson(json) +
                         ".");
}

JsonObjectReader::JsonObjectReader(const JsonValue& json) : _members(MembersOf(json)) {}

const JsonValue* JsonObjectReader::Find(std::string_view key) const {
    for (const auto& [name, value] : _members) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

void ThrowParseErrorIn(std::string_view where, const JsonParseError& error) {
    throw JsonParseError(std::string(where) + ": " + error.what());
}

void ThrowParseErrorAt(std::size_t index, const JsonParseError& error) {
    throw JsonParseError("[" + std::to_string(index) + "]: " + error.what());
}

}  // namespace vt::json

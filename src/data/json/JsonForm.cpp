/*
 * Gathers the members of a JSON object for record reading and words the parse errors. The reader's
 * constructor checks the kind, then copies the members once, so later lookups scan that copy
 * instead of the document.
 */
#include "data/json/JsonForm.hpp"

namespace vt::json {
namespace {

const JsonValue& ObjectOf(const JsonValue& json) {
    // Null gets its own error type. ReadIn and ReadAt catch only JsonParseError, so this one
    // passes through them with its fixed message and no path.
    if (json.IsNull()) {
        throw JsonValueTypeNullError();
    }
    if (!json.IsObject()) {
        ThrowWrongKind("an object", json);
    }
    return json;
}

}  // namespace

std::string DescribeJson(const JsonValue& json) {
    switch (json.Kind()) {
        case JsonKind::Null:
            return "null";
        case JsonKind::Object:
            return "an object";
        case JsonKind::Array:
            return "an array";
        case JsonKind::String:
            return "a string";
        case JsonKind::Bool:
            return json.Bool() ? "true" : "false";
        case JsonKind::Integer:
            return std::to_string(json.Integer());
        case JsonKind::Unsigned:
            return std::to_string(json.Unsigned());
        case JsonKind::Double: {
            std::string text;
            JsonWriter::AppendDouble(text, json.Double());
            return text;
        }
    }
    return "a value";
}

void ThrowWrongKind(std::string_view expected, const JsonValue& json) {
    throw JsonParseError("Expected " + std::string(expected) + ", found " + DescribeJson(json) +
                         ".");
}

JsonObjectReader::JsonObjectReader(const JsonValue& json) {
    const JsonMembers members = ObjectOf(json).ObjectMembers();
    JsonMembers::Member* out = _inline.data();
    // 24 members still fit inline; 25 go to the vector, sized in full before its data pointer is
    // taken.
    if (members.size() > InlineMembers) {
        _more.resize(members.size());
        out = _more.data();
    }
    _members = out;
    for (const JsonMembers::Member member : members) {
        // Repeated keys all stay, in text order; Find scans from the end, so the last one wins.
        out[_count++] = member;
    }
}

// Each enclosing read adds its prefix in front, so a string at index 2 of member "list" ends as
// "list: [2]: Expected an object, found a string."
void ThrowParseErrorIn(std::string_view where, const JsonParseError& error) {
    throw JsonParseError(std::string(where) + ": " + error.what());
}

void ThrowParseErrorAt(std::size_t index, const JsonParseError& error) {
    throw JsonParseError("[" + std::to_string(index) + "]: " + error.what());
}

}  // namespace vt::json

#pragma once
// The JSON form of a type: how a value of it is written and read back.
//
// `JsonForm<T>` is specialised once per type that has a form. Which form a type
// gets follows a fixed order, and C++ picks the most specialised form, so the
// order holds by construction:
//   1. the game's own records and value types (explicit specialisations, in the
//      record headers of this folder);
//   2. lists, maps and optional values, built from the forms of their elements;
//   3. strings, 32-bit integers, single floats, booleans and byte arrays;
//   4. enumerations, by member name;
//   5. the engine's 2-D vector, as {"x","y"}.
// A type none of these know has no form, and encoding or decoding it does not
// compile.
//
// A form has
//   static void Write(JsonWriter&, const T&);
//   static T Read(const JsonValue&);
// Reading works on a parsed document (`JsonValue`, which keeps the members in the
// order of the text; of a key given twice the later value counts). A form reads
// only the JSON kinds its rules allow and raises the errors of JsonErrors.hpp for
// the rest.
//
// Records are read in one of three ways, all through `JsonObjectReader`:
//   - fresh then present members: start from the fresh record, `Assign` every
//     member the text holds; absent members keep the fresh values;
//   - constructor: read each member with `Value` (absent: the zero value of its
//     type) into locals, in order, then call the constructor;
//   - constructor then present members: the constructor as above, then `Assign`.
// Members the record does not know are never looked at, so they are skipped
// however deeply they nest.

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/JsonErrors.hpp"
#include "data/json/JsonValue.hpp"
#include "data/json/JsonWriter.hpp"

namespace vt::json {

template <typename T>
struct JsonForm;

template <typename T>
concept HasJsonForm = requires(JsonWriter& writer, const T& value, const JsonValue& json) {
    JsonForm<T>::Write(writer, value);
    { JsonForm<T>::Read(json) } -> std::same_as<T>;
};

template <HasJsonForm T>
void WriteValue(JsonWriter& writer, const T& value) {
    JsonForm<T>::Write(writer, value);
}

template <HasJsonForm T>
T ReadValue(const JsonValue& json) {
    return JsonForm<T>::Read(json);
}

// A short description of a JSON value for error messages: its kind, and the
// value itself for a scalar.
std::string DescribeJson(const JsonValue& json);

// The parse error for a value of the wrong kind: "expected <what>, found <json>".
[[noreturn]] void ThrowWrongKind(std::string_view expected, const JsonValue& json);

// Reads a value with its form; a parse error raised inside names where it
// happened (a member's key, a list index), so a broken table row can be found.
template <HasJsonForm T>
T ReadIn(std::string_view where, const JsonValue& json);
// The same for the element at an index of a list.
template <HasJsonForm T>
T ReadAt(std::size_t index, const JsonValue& json);

// Writes the members of an object, with the commas between them.
class JsonObjectWriter {
public:
    explicit JsonObjectWriter(JsonWriter& writer) : _writer(writer) {}

    template <HasJsonForm T>
    void Member(std::string_view key, const T& value) {
        Key(key);
        JsonForm<T>::Write(_writer, value);
    }

    // Writes the key; the caller writes the value next.
    JsonWriter& Key(std::string_view key) {
        if (!_first) {
            _writer.Comma();
        }
        _first = false;
        _writer.Key(key);
        return _writer;
    }

private:
    JsonWriter& _writer;
    bool _first = true;
};

// Writes one object: "{", the members `write` gives, "}".
template <typename Members>
void WriteObject(JsonWriter& writer, Members&& write) {
    writer.BeginObject();
    JsonObjectWriter members(writer);
    write(members);
    writer.EndObject();
}

// Reads the members of a record's object. Keys are compared exactly
// (case-sensitive).
class JsonObjectReader {
public:
    // JSON null is the value-type null error (a form of reference kind tests for
    // null first and answers its empty record); any other kind but an object is a
    // parse error.
    explicit JsonObjectReader(const JsonValue& json);

    JsonObjectReader(const JsonObjectReader&) = delete;
    JsonObjectReader& operator=(const JsonObjectReader&) = delete;

    // The member's value (the later one of a key given twice), or nothing when
    // the text does not hold the key.
    std::optional<JsonValue> Find(std::string_view key) const {
        for (std::size_t i = _count; i-- > 0;) {
            if (SameKey(_members[i].key, key)) {
                return _members[i].value;
            }
        }
        return std::nullopt;
    }

    bool Has(std::string_view key) const { return Find(key).has_value(); }

    // Every member, in the order of the text.
    std::span<const JsonMembers::Member> Members() const { return {_members, _count}; }

    // A present member overwrites the field; an absent one leaves it.
    template <HasJsonForm T>
    bool Assign(std::string_view key, T& field) const {
        const std::optional<JsonValue> value = Find(key);
        if (!value) {
            return false;
        }
        field = ReadIn<T>(key, *value);
        return true;
    }

    // The member's value; an absent member gives the zero value of its type (0,
    // false, the empty string, the enumeration member with value 0).
    template <HasJsonForm T>
    T Value(std::string_view key) const {
        const std::optional<JsonValue> value = Find(key);
        return value ? ReadIn<T>(key, *value) : T{};
    }

private:
    // The members, read off the document once: a record looks up each of its
    // keys, and the keys of a small object are compared faster here.
    static constexpr std::size_t InlineMembers = 24;
    std::array<JsonMembers::Member, InlineMembers> _inline;
    std::vector<JsonMembers::Member> _more;  // for an object with more members
    const JsonMembers::Member* _members = nullptr;
    std::size_t _count = 0;
};

[[noreturn]] void ThrowParseErrorIn(std::string_view where, const JsonParseError& error);
[[noreturn]] void ThrowParseErrorAt(std::size_t index, const JsonParseError& error);

template <HasJsonForm T>
T ReadIn(std::string_view where, const JsonValue& json) {
    try {
        return JsonForm<T>::Read(json);
    } catch (const JsonParseError& error) {
        ThrowParseErrorIn(where, error);
    }
}

template <HasJsonForm T>
T ReadAt(std::size_t index, const JsonValue& json) {
    try {
        return JsonForm<T>::Read(json);
    } catch (const JsonParseError& error) {
        ThrowParseErrorAt(index, error);
    }
}

}  // namespace vt::json

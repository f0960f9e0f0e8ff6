#pragma once
// One value of a parsed JSON document, as the forms read it: a small view into
// the document's tape (simdjson's DOM), valid while its `JsonDocument` lives.
//
// The view keeps the text as it was: the members of an object in the order of
// the text, a key given twice twice (`Find` answers the later value, as every
// reader of the game wants), strings with their escapes decoded. Numbers keep
// their kind: an integer that fits 64 bits is an integer (signed, or unsigned
// above the signed range), every other number a double.

#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vt::json {

enum class JsonKind : char {
    Null,
    Bool,
    Integer,   // fits in std::int64_t
    Unsigned,  // above the range of std::int64_t, within std::uint64_t
    Double,
    String,
    Array,
    Object,
};

class JsonElements;
class JsonMembers;

// Whether two keys are equal; most keys differ in length or first byte, which
// is told without a call.
inline bool SameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || a.front() == b.front()) && a == b;
}

class JsonValue {
public:
    JsonValue() = default;
    explicit JsonValue(simdjson::dom::element element) : _element(element) {}

    JsonKind Kind() const {
        switch (_element.type()) {
            case simdjson::dom::element_type::ARRAY:
                return JsonKind::Array;
            case simdjson::dom::element_type::OBJECT:
                return JsonKind::Object;
            case simdjson::dom::element_type::INT64:
                return JsonKind::Integer;
            case simdjson::dom::element_type::UINT64:
                return JsonKind::Unsigned;
            case simdjson::dom::element_type::DOUBLE:
                return JsonKind::Double;
            case simdjson::dom::element_type::STRING:
                return JsonKind::String;
            case simdjson::dom::element_type::BOOL:
                return JsonKind::Bool;
            case simdjson::dom::element_type::NULL_VALUE:
                break;
        }
        return JsonKind::Null;
    }

    bool IsNull() const { return _element.is_null(); }
    bool IsBool() const { return _element.type() == simdjson::dom::element_type::BOOL; }
    bool IsString() const { return _element.type() == simdjson::dom::element_type::STRING; }
    bool IsArray() const { return _element.type() == simdjson::dom::element_type::ARRAY; }
    bool IsObject() const { return _element.type() == simdjson::dom::element_type::OBJECT; }
    bool IsNumber() const {
        const auto type = _element.type();
        return type == simdjson::dom::element_type::INT64 ||
               type == simdjson::dom::element_type::UINT64 ||
               type == simdjson::dom::element_type::DOUBLE;
    }

    // The scalars; each may be asked only of a value of its kind.
    bool Bool() const { return _element.get_bool().value_unsafe(); }
    std::int64_t Integer() const { return _element.get_int64().value_unsafe(); }
    std::uint64_t Unsigned() const { return _element.get_uint64().value_unsafe(); }
    double Double() const { return _element.get_double().value_unsafe(); }
    // Any number as a double (a large integer rounds to the nearest double).
    double NumberAsDouble() const {
        switch (Kind()) {
            case JsonKind::Integer:
                return static_cast<double>(Integer());
            case JsonKind::Unsigned:
                return static_cast<double>(Unsigned());
            default:
                return Double();
        }
    }
    std::string_view String() const { return _element.get_string().value_unsafe(); }

    // Of an array only: its elements, in order.
    JsonElements ArrayElements() const;
    // Of an object only: its members, in the order of the text.
    JsonMembers ObjectMembers() const;

    // The value of the last member with this key; nothing when there is none or
    // the value is no object.
    std::optional<JsonValue> Find(std::string_view key) const;

private:
    simdjson::dom::element _element;
};

// The elements of an array, in order.
class JsonElements {
public:
    explicit JsonElements(simdjson::dom::array array) : _array(array) {}

    class Iterator {
    public:
        explicit Iterator(simdjson::dom::array::iterator at) : _at(at) {}
        JsonValue operator*() const { return JsonValue(*_at); }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return _at != other._at; }

    private:
        simdjson::dom::array::iterator _at;
    };

    Iterator begin() const { return Iterator(_array.begin()); }
    Iterator end() const { return Iterator(_array.end()); }
    std::size_t size() const { return _array.size(); }

private:
    simdjson::dom::array _array;
};

// The members of an object, in the order of the text, a key given twice twice.
class JsonMembers {
public:
    explicit JsonMembers(simdjson::dom::object object) : _object(object) {}

    // One member: its key (escapes decoded) and its value.
    struct Member {
        std::string_view key;
        JsonValue value;
    };

    class Iterator {
    public:
        explicit Iterator(simdjson::dom::object::iterator at) : _at(at) {}
        Member operator*() const { return {_at.key(), JsonValue(_at.value())}; }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return _at != other._at; }

    private:
        simdjson::dom::object::iterator _at;
    };

    Iterator begin() const { return Iterator(_object.begin()); }
    Iterator end() const { return Iterator(_object.end()); }
    std::size_t size() const { return _object.size(); }

private:
    simdjson::dom::object _object;
};

inline JsonElements JsonValue::ArrayElements() const {
    return JsonElements(_element.get_array().value_unsafe());
}

inline JsonMembers JsonValue::ObjectMembers() const {
    return JsonMembers(_element.get_object().value_unsafe());
}

inline std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    std::optional<JsonValue> found;
    if (IsObject()) {
        for (const auto& [name, value] : ObjectMembers()) {
            if (SameKey(name, key)) {
                found = value;
            }
        }
    }
    return found;
}

}  // namespace vt::json

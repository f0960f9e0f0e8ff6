#pragma once
// The forms of lists, maps and optional values, built from the forms of their
// elements.
//
// - list (`std::vector`): a JSON array in list order; null reads as an empty list.
// - map (`std::map`, `std::unordered_map` and any map with `insert_or_assign`): a
//   JSON object with one member per entry, in the map's own order (an integer
//   map iterates by number, so "10" follows "9"); integer keys are decimal texts,
//   enumeration keys member names. Null reads as an empty map; a key that names
//   no member is the undefined-name error.
// - optional value: null when empty, else the value's own form.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/json/JsonBasicForms.hpp"
#include "data/json/JsonForm.hpp"

namespace vt::json {

template <HasJsonForm T>
struct JsonForm<std::vector<T>> {
    static void Write(JsonWriter& writer, const std::vector<T>& list) {
        writer.BeginArray();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) {
                writer.Comma();
            }
            JsonForm<T>::Write(writer, list[i]);
        }
        writer.EndArray();
    }

    static std::vector<T> Read(const JsonValue& json) {
        std::vector<T> list;
        if (json.IsNull()) {
            return list;
        }
        if (!json.IsArray()) {
            ThrowWrongKind("an array", json);
        }
        const auto elements = json.ArrayElements();
        list.reserve(elements.size());
        for (const JsonValue element : elements) {
            list.push_back(ReadAt<T>(list.size(), element));
        }
        return list;
    }
};

template <HasJsonForm T>
struct JsonForm<std::optional<T>> {
    static void Write(JsonWriter& writer, const std::optional<T>& value) {
        if (value) {
            JsonForm<T>::Write(writer, *value);
        } else {
            writer.Null();
        }
    }

    static std::optional<T> Read(const JsonValue& json) {
        if (json.IsNull()) {
            return std::nullopt;
        }
        return JsonForm<T>::Read(json);
    }
};

// How a map key becomes the text of an object key and back.
template <typename K>
struct JsonKeyForm;

template <>
struct JsonKeyForm<std::string> {
    static void Write(JsonObjectWriter& members, const std::string& key) { members.Key(key); }
    static std::string Read(std::string_view text) { return std::string(text); }
};

template <>
struct JsonKeyForm<std::int32_t> {
    static void Write(JsonObjectWriter& members, std::int32_t key) {
        char buffer[16];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, key);
        members.Key(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
    }
    static std::int32_t Read(std::string_view text);
};

template <GameEnum E>
struct JsonKeyForm<E> {
    static void Write(JsonObjectWriter& members, E key) {
        const std::string_view name = MemberName(key);
        if (name.empty()) {
            members.Key(std::to_string(ToInt(key)));
        } else {
            members.Key(name);
        }
    }
    static E Read(std::string_view text) { return EnumFromText<E>(text); }
};

template <typename K>
concept HasJsonKeyForm = requires(JsonObjectWriter& members, const K& key, std::string_view text) {
    JsonKeyForm<K>::Write(members, key);
    { JsonKeyForm<K>::Read(text) } -> std::same_as<K>;
};

template <typename M>
concept JsonMapType = requires(M& map, typename M::key_type key, typename M::mapped_type value) {
    map.insert_or_assign(std::move(key), std::move(value));
    map.begin();
    map.end();
}
&&HasJsonKeyForm<typename M::key_type>&& HasJsonForm<typename M::mapped_type>;

template <JsonMapType M>
struct JsonForm<M> {
    using Key = typename M::key_type;
    using Mapped = typename M::mapped_type;

    static void Write(JsonWriter& writer, const M& map) {
        writer.BeginObject();
        JsonObjectWriter members(writer);
        for (const auto& [key, value] : map) {
            JsonKeyForm<Key>::Write(members, key);
            JsonForm<Mapped>::Write(writer, value);
        }
        writer.EndObject();
    }

    static M Read(const JsonValue& json) {
        M map;
        if (json.IsNull()) {
            return map;
        }
        if (!json.IsObject()) {
            ThrowWrongKind("an object", json);
        }
        const JsonObjectReader reader(json);
        const std::span<const JsonMembers::Member> members = reader.Members();
        for (std::size_t i = 0; i < members.size(); ++i) {
            const std::string_view text = members[i].key;
            // A key given twice counts once, at its first place, with its later
            // value: the earlier value is never read.
            if (IsRepeated(members.first(i), text)) {
                continue;
            }
            JsonValue value = members[i].value;
            for (std::size_t later = i + 1; later < members.size(); ++later) {
                if (SameKey(members[later].key, text)) {
                    value = members[later].value;
                }
            }
            Key key = JsonKeyForm<Key>::Read(text);
            map.insert_or_assign(std::move(key), ReadIn<Mapped>(text, value));
        }
        return map;
    }

private:
    static bool IsRepeated(std::span<const JsonMembers::Member> before, std::string_view key) {
        for (const auto& member : before) {
            if (SameKey(member.key, key)) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace vt::json

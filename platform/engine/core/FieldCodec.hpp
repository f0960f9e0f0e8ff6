/*
 * Selects at compile time, by field type, the Read function that turns a JSON value into a C++
 * one. A Read takes the JSON value, the field itself and the FieldReader of the load. Vectors and
 * numeric colours share detail::ReadNumbers, a list calls the codec of its element type, and
 * references, handlers and sprites are looked up through the reader. A reference that resolves to
 * nothing empties the handle, unlike a value of the wrong JSON type, which leaves it as it was.
 */
#pragma once
// How a scene file's JSON value becomes a component's field. One codec per field
// type; a wrong value warns through the reader and keeps the field's default.
// Enumerations read their member names through a codec the game specialises:
//
//   template <> struct FieldCodec<MyEnum> {
//       static void Read(const nlohmann::json& value, MyEnum& out, FieldReader& reader) {
//           ReadEnumByName(value, out, reader, names);
//       }
//   };

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetStore.hpp"
#include "engine/core/AssetRef.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/FieldReader.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/HandlerList.hpp"
#include "engine/math/Math.hpp"

namespace vt::engine {

// Only declared, so a field whose type has no specialisation fails to compile instead of being
// passed over at load time.
template <class T>
struct FieldCodec;  // no codec for this field type: specialise one

// "#RRGGBB" or "#RRGGBBAA" into a colour; false when the text is neither.
bool ParseHexColor(std::string_view text, Color& out);

// Accepts the JSON literals only; 0, 1 and the text "true" all warn and leave the field alone.
template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& value, bool& out, FieldReader& reader) {
        if (!value.is_boolean()) {
            reader.Warn("expected true or false");
            return;
        }
        out = value.get<bool>();
    }
};

template <>
struct FieldCodec<int> {
    static void Read(const nlohmann::json& value, int& out, FieldReader& reader) {
        if (value.is_number_integer()) {
            const auto wide = value.get<std::int64_t>();
            if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(wide);
                return;
            }
        } else if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                out = static_cast<int>(value.get<std::uint64_t>());
                return;
            }
        }
        reader.Warn("expected a whole number");
    }
};

template <>
struct FieldCodec<float> {
    static void Read(const nlohmann::json& value, float& out, FieldReader& reader) {
        if (!value.is_number()) {
            reader.Warn("expected a number");
            return;
        }
        // The range is tested on the double, before narrowing, because converting an out-of-range
        // double to float is undefined. For example 1e39 is a finite double but above the float
        // maximum of about 3.4e38, so it warns.
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
            reader.Warn("number out of range");
            return;
        }
        out = static_cast<float>(number);
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& value, std::string& out, FieldReader& reader) {
        if (!value.is_string()) {
            reader.Warn("expected a text");
            return;
        }
        out = value.get<std::string>();
    }
};

namespace detail {
// Reads up to `count` numbers from [a, b, ...] or {"x": a, "y": b, ...}.
bool ReadNumbers(const nlohmann::json& value, float* out, int count, const char* const* names);
}  // namespace detail

template <>
struct FieldCodec<Vector2> {
    static void Read(const nlohmann::json& value, Vector2& out, FieldReader& reader) {
        static const char* const names[] = {"x", "y"};
        // Seeded with the field's present values, so the object form may name just one axis: (3,
        // 4) read with {"y": 9} becomes (3, 9).
        float numbers[2] = {out.x, out.y};
        if (!detail::ReadNumbers(value, numbers, 2, names)) {
            reader.Warn("expected [x, y]");
            return;
        }
        out = {numbers[0], numbers[1]};
    }
};

template <>
struct FieldCodec<Vector3> {
    static void Read(const nlohmann::json& value, Vector3& out, FieldReader& reader) {
        static const char* const names[] = {"x", "y", "z"};
        // The array form may stop after y, in which case z keeps the value it had before the read.
        float numbers[3] = {out.x, out.y, out.z};
        if (!detail::ReadNumbers(value, numbers, 3, names)) {
            reader.Warn("expected [x, y, z]");
            return;
        }
        out = {numbers[0], numbers[1], numbers[2]};
    }
};

template <>
struct FieldCodec<Color> {
    static void Read(const nlohmann::json& value, Color& out, FieldReader& reader) {
        // Text goes to ParseHexColor and anything else to ReadNumbers; a failure on either path
        // falls through to the one warning at the end. Numeric channels are stored as given, not
        // divided by 255, so [1, 0.5, 0] is close to "#FF8000", while [255, 128, 0] would store
        // 255 and 128.
        if (value.is_string()) {
            Color parsed;
            if (ParseHexColor(value.get_ref<const std::string&>(), parsed)) {
                out = parsed;
                return;
            }
        } else {
            static const char* const names[] = {"r", "g", "b", "a"};
            float numbers[4] = {out.r, out.g, out.b, out.a};
            if (detail::ReadNumbers(value, numbers, 4, names)) {
                out = {numbers[0], numbers[1], numbers[2], numbers[3]};
                return;
            }
        }
        reader.Warn("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
};

template <>
struct FieldCodec<ObjectHandle> {
    static void Read(const nlohmann::json& value, ObjectHandle& out, FieldReader& reader) {
        // An explicit null is a valid way to say "no object": it clears the handle without a
        // warning.
        if (value.is_null()) {
            out = {};
            return;
        }
        if (!value.is_string()) {
            reader.Warn("expected an object reference \"#id\"");
            return;
        }
        GameObject* object = reader.ResolveObject(value.get_ref<const std::string&>());
        // The reader has already warned about a dangling reference, so this only empties the
        // handle and adds no second warning.
        out = object ? object->Handle() : ObjectHandle{};
    }
};

// Handles the reference in two stages: the reader finds a component by its text, then a cast
// checks that it suits this field. Failure at either stage empties the handle, and the codec
// itself warns only about the second, since the reader reports the first.
template <class T>
struct FieldCodec<ComponentHandle<T>> {
    static void Read(const nlohmann::json& value, ComponentHandle<T>& out, FieldReader& reader) {
        if (value.is_null()) {
            out = {};
            return;
        }
        if (!value.is_string()) {
            reader.Warn("expected a component reference \"#id/Type\"");
            return;
        }
        const std::shared_ptr<Component> component =
            reader.ResolveComponent(value.get_ref<const std::string&>());
        if (!component) {
            out = {};
            return;
        }
        // The dynamic cast also accepts classes derived from T, so a field typed as a base class
        // can refer to a derived component. The result shares ownership with the pointer that was
        // resolved.
        auto typed = std::dynamic_pointer_cast<T>(component);
        if (!typed) {
            reader.Warn("reference '" + value.get<std::string>() + "' is of another component type");
            out = {};
            return;
        }
        out = ComponentHandle<T>(typed);
    }
};

template <>
struct FieldCodec<AssetRef<Sprite>> {
    static void Read(const nlohmann::json& value, AssetRef<Sprite>& out, FieldReader& reader) {
        if (!value.is_string()) {
            reader.Warn("expected an asset key");
            return;
        }
        const std::string& key = value.get_ref<const std::string&>();
        const bool found = reader.Assets().HasSprite(key);
        if (!found) {
            reader.Warn("asset '" + key + "' not found; the missing-picture sprite is drawn");
        }
        // Loading goes ahead even when the key was not found, so the field still receives the key
        // and whatever sprite the store returns for it.
        SpriteRef sprite = reader.Assets().LoadSprite(key, false);
        // Hold must come before the next line, which moves the sprite pointer away and would leave
        // nothing to hand over.
        reader.Hold(sprite);
        out = AssetRef<Sprite>(key, std::move(sprite));
    }
};

template <>
struct FieldCodec<HandlerList> {
    static void Read(const nlohmann::json& value, HandlerList& out, FieldReader& reader) {
        if (!value.is_array()) {
            reader.Warn("expected a list of handlers [\"#id/Type:Method\"]");
            return;
        }
        // Entries are judged one by one: a bad one is skipped and the rest are still wired in file
        // order. Calls are added to those already in the list, not put in their place. An empty
        // call, which the reader returns for a dangling reference, tests false here and is not
        // added.
        for (const auto& item : value) {
            if (!item.is_string()) {
                reader.Warn("expected a handler \"#id/Type:Method\"");
                continue;
            }
            if (HandlerList::Call call = reader.ResolveHandler(item.get_ref<const std::string&>())) {
                out.Add(std::move(call));
            }
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const nlohmann::json& value, std::vector<T>& out, FieldReader& reader) {
        if (!value.is_array()) {
            reader.Warn("expected a list");
            return;
        }
        std::vector<T> items;
        for (const auto& item : value) {
            // A rejected element is kept at its value-initialised default instead of being
            // dropped, so positions still match the file: [1, "x", 3] read as floats gives 1, 0, 3
            // and one warning.
            T element{};
            FieldCodec<T>::Read(item, element, reader);
            items.push_back(std::move(element));
        }
        // The new list replaces the old one whole, so an empty JSON list clears any default items.
        out = std::move(items);
    }
};

// For enumeration codecs: the member whose name is the text.
template <class E, class Names>
void ReadEnumByName(const nlohmann::json& value, E& out, FieldReader& reader, const Names& names) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // Names are compared exactly, including case, and the first match wins. Numbers are not
        // accepted as members, and an unknown name leaves the field unchanged.
        for (const auto& [name, member] : names) {
            if (text == name) {
                out = member;
                return;
            }
        }
        reader.Warn("unknown member '" + text + "'");
        return;
    }
    reader.Warn("expected a member name");
}

}  // namespace vt::engine

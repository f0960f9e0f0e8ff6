#pragma once
// Scene-file fields of the game's enumerations, read by member name ("Load",
// "English") from the one list of each enumeration's members, so a scene can
// name only members that exist. An unknown name warns and keeps the default.

#include <string>

#include "domain/EnumTraits.hpp"
#include "engine/core/FieldCodec.hpp"

namespace vt::engine {

template <vt::GameEnum E>
struct FieldCodec<E> {
    static void Read(const nlohmann::json& value, E& out, FieldReader& reader) {
        if (!value.is_string()) {
            reader.Warn("expected a member name of " + std::string(vt::EnumTypeName<E>()));
            return;
        }
        const std::string& text = value.get_ref<const std::string&>();
        for (const auto& member : vt::EnumMembers<E>()) {
            if (text == member.name) {
                out = member.value;
                return;
            }
        }
        reader.Warn("unknown member '" + text + "' of " + std::string(vt::EnumTypeName<E>()));
    }
};

}  // namespace vt::engine

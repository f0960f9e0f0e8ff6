#pragma once
// Scene-file fields of the game's enumerations, by member name:
// {"character": "Ebisu"}. An unknown name keeps the default, with the file's
// warning.

#include <string>

#include "domain/EnumTraits.hpp"
#include "engine/core/FieldCodec.hpp"

namespace vt::engine {

template <GameEnum E>
struct FieldCodec<E> {
    static void Read(const nlohmann::json& value, E& out, FieldReader& reader) {
        if (!value.is_string()) {
            reader.Warn("expected a member name of " + std::string(EnumTypeName<E>()));
            return;
        }
        if (const auto member = EnumFromName<E>(value.get_ref<const std::string&>())) {
            out = *member;
        } else {
            reader.Warn("unknown member '" + value.get<std::string>() + "' of " + std::string(EnumTypeName<E>()));
        }
    }
};

}  // namespace vt::engine

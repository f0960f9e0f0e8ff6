#pragma once
// Scene-file codecs the UI module adds for engine types it reads: an ease by its
// name ("OutQuad", "Flash").

#include <string>

#include "engine/anim/Ease.hpp"
#include "engine/core/FieldCodec.hpp"

namespace vt::engine {

template <>
struct FieldCodec<Ease> {
    static void Read(const nlohmann::json& value, Ease& out, FieldReader& reader) {
        if (value.is_string()) {
            if (const auto ease = ParseEase(value.get_ref<const std::string&>())) {
                out = *ease;
                return;
            }
        }
        reader.Warn("expected an ease name such as \"OutQuad\"");
    }
};

}  // namespace vt::engine

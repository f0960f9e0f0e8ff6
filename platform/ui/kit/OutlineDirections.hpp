#pragma once
// The sides of a picture that get an outline, and how they are written to and
// read back from a shader's "_Top", "_Bottom", "_Left" and "_Right" (1 with an
// outline, 0 without; a value within the tolerance of 1 counts as a side).

#include "engine/core/FieldCodec.hpp"
#include "ui/widgets/Material.hpp"

namespace vt::ui {

struct Directions {
    bool top = true;
    bool bottom = true;
    bool left = true;
    bool right = true;
    friend bool operator==(const Directions&, const Directions&) = default;

    void WriteTo(Material& material) const {
        material.SetFloat("_Top", top ? 1.0F : 0.0F);
        material.SetFloat("_Bottom", bottom ? 1.0F : 0.0F);
        material.SetFloat("_Left", left ? 1.0F : 0.0F);
        material.SetFloat("_Right", right ? 1.0F : 0.0F);
    }
    static Directions ReadFrom(const Material& material, float tolerance) {
        auto side = [&](const char* name) {
            const float value = material.GetFloat(name);
            return value > 1 - tolerance && value < 1 + tolerance;
        };
        return {side("_Top"), side("_Bottom"), side("_Left"), side("_Right")};
    }
};

}  // namespace vt::ui

namespace vt::engine {
template <>
struct FieldCodec<ui::Directions> {
    static void Read(const nlohmann::json& value, ui::Directions& out, FieldReader& reader) {
        if (!value.is_object()) {
            reader.Warn("expected {\"top\", \"bottom\", \"left\", \"right\"}");
            return;
        }
        for (const auto& [key, member] : value.items()) {
            bool* side = key == "top"      ? &out.top
                         : key == "bottom" ? &out.bottom
                         : key == "left"   ? &out.left
                         : key == "right"  ? &out.right
                                           : nullptr;
            if (side == nullptr) {
                reader.Warn("unknown side '" + key + "'");
                continue;
            }
            FieldCodec<bool>::Read(member, *side, reader);
        }
    }
};
}  // namespace vt::engine

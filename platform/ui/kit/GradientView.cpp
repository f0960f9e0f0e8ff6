/*
 * Recolours a widget's mesh along a gradient. ModifyMesh picks an axis from the gradient type,
 * projects the vertices onto it to find the range they cover, and turns each vertex's place in
 * that range into a gradient colour. BlendColor joins that colour with the vertex's own, and
 * ToByte rounds the result before it is stored. The settings come in through Describe, where the
 * two codecs turn names into enum values.
 */
#include "ui/kit/GradientView.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace vt::engine {
template <>
struct FieldCodec<ui::GradientView::Type> {
    static void Read(const nlohmann::json& value, ui::GradientView::Type& out, FieldReader& reader) {
        static const std::array<std::pair<const char*, ui::GradientView::Type>, 3> names{{
            {"Horizontal", ui::GradientView::Type::Horizontal},
            {"Vertical", ui::GradientView::Type::Vertical},
            {"Angle", ui::GradientView::Type::Angle},
        }};
        ReadEnumByName(value, out, reader, names);
    }
};
template <>
struct FieldCodec<ui::GradientView::Blend> {
    static void Read(const nlohmann::json& value, ui::GradientView::Blend& out, FieldReader& reader) {
        static const std::array<std::pair<const char*, ui::GradientView::Blend>, 3> names{{
            {"Override", ui::GradientView::Blend::Override},
            {"Add", ui::GradientView::Blend::Add},
            {"Multiply", ui::GradientView::Blend::Multiply},
        }};
        ReadEnumByName(value, out, reader, names);
    }
};
}  // namespace vt::engine

namespace vt::ui {
namespace {

// Vertex colours are 8 bits a channel.
float ToByte(float channel) {
    // The clamp matters for Add, where a sum can pass 1: 0.8 + 0.5 = 1.3 becomes 1. Rounding then
    // snaps to a step of 1/255, so 0.5 becomes 128/255.
    return std::round(std::clamp(channel, 0.0F, 1.0F) * 255.0F) / 255.0F;
}

}  // namespace

// Starts with black at 0 and white at 1, so under the default Multiply the low end turns black and
// the high end keeps its own colour.
GradientView::GradientView()
    : _effectGradient({engine::GradientKey{0, {0, 0, 0, 1}}, engine::GradientKey{1, {1, 1, 1, 1}}}) {}

engine::Color GradientView::BlendColor(engine::Color a, engine::Color b) const {
    // Multiply leaves the switch for the final return, which also serves a value outside the enum.
    // Sums are not limited here; ModifyMesh does that when it stores them.
    switch (_blendMode) {
        case Blend::Override: return b;
        case Blend::Add: return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
        case Blend::Multiply: break;
    }
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void GradientView::ModifyMesh(UiMesh& mesh) {
    if (!IsActiveAndEnabled() || mesh.vertices.empty()) {
        return;
    }
    // The axis the gradient runs along: x, y, or the turned direction.
    engine::Vector2 axis{1, 0};
    switch (_gradientType) {
        case Type::Horizontal: break;
        case Type::Vertical: axis = {0, 1}; break;
        case Type::Angle: {
            const float radians = _rotation * 3.14159265358979F / 180.0F;
            axis = {std::cos(radians), std::sin(radians)};
            break;
        }
        // A type outside the enum leaves the vertex colours untouched.
        default: return;
    }
    const auto along = [axis](const engine::DrawVertex& vertex) {
        return vertex.position.x * axis.x + vertex.position.y * axis.y;
    };
    // Both bounds start at the opposite extreme so that the first vertex replaces them; the early
    // return above ensures there is one.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const auto& vertex : mesh.vertices) {
        const float at = along(vertex);
        low = std::min(low, at);
        high = std::max(high, at);
    }
    const float extent = high - low;
    for (auto& vertex : mesh.vertices) {
        const float at = along(vertex);
        // No extent along the axis: the colour at 0, rather than a division by zero.
        const float t = extent > 0 ? (at - low) / extent - _offset : 0.0F;
        // With positions from 10 to 30 and an offset of 0.25, a vertex at 20 gets 10 / 20 - 0.25 =
        // 0.25. An offset can push t outside 0 to 1: the vertex at 10 gets -0.25.
        const engine::Color g = _effectGradient.Evaluate(t);
        const engine::Color blended = BlendColor(vertex.color, g);
        vertex.color = {ToByte(blended.r), ToByte(blended.g), ToByte(blended.b), ToByte(blended.a)};
    }
}

void GradientView::Describe(engine::ComponentType<GradientView>& type) {
    type.Field("gradientType", &GradientView::_gradientType)
        .Field("blendMode", &GradientView::_blendMode)
        .Field("offset", &GradientView::_offset)
        .Field("rotation", &GradientView::_rotation)
        .Field("effectGradient", &GradientView::_effectGradient);
}

}  // namespace vt::ui

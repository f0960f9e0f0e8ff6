/*
 * Works out a canvas's scale from the screen size, and supplies the field reader with the text
 * names of the two enums that steer the choice. ScaleFor depends only on its arguments and the
 * component's fields, so it can be asked again whenever either changes. Both modes answer 1 when
 * their inputs are zero or negative.
 */
#include "ui/layout/CanvasScaler.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vt::engine {
template <>
struct FieldCodec<ui::ScaleMode> {
    static void Read(const nlohmann::json& value, ui::ScaleMode& out, FieldReader& reader) {
        static const std::array<std::pair<const char*, ui::ScaleMode>, 2> names{{
            {"ConstantPixelSize", ui::ScaleMode::ConstantPixelSize},
            {"ScaleWithScreenSize", ui::ScaleMode::ScaleWithScreenSize},
        }};
        ReadEnumByName(value, out, reader, names);
    }
};
template <>
struct FieldCodec<ui::ScreenMatchMode> {
    static void Read(const nlohmann::json& value, ui::ScreenMatchMode& out, FieldReader& reader) {
        static const std::array<std::pair<const char*, ui::ScreenMatchMode>, 2> names{{
            {"MatchWidthOrHeight", ui::ScreenMatchMode::MatchWidthOrHeight},
            {"Expand", ui::ScreenMatchMode::Expand},
        }};
        ReadEnumByName(value, out, reader, names);
    }
};
}  // namespace vt::engine

namespace vt::ui {

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    if (_mode == ScaleMode::ConstantPixelSize) {
        return _scaleFactor > 0 ? _scaleFactor : 1;
    }
    // The ratios and logarithms below need positive numbers; a zero width would otherwise give a
    // scale of 0 or minus infinity in log2.
    if (_reference.x <= 0 || _reference.y <= 0 || screenWidth <= 0 || screenHeight <= 0) {
        return 1;
    }
    if (_matchMode == ScreenMatchMode::Expand) {
        return std::min(screenWidth / _reference.x, screenHeight / _reference.y);
    }
    // Outside 0 to 1 the blend would run past both ratios instead of between them.
    const float match = std::clamp(_match, 0.0F, 1.0F);
    const float byWidth = std::log2(screenWidth / _reference.x);
    const float byHeight = std::log2(screenHeight / _reference.y);
    // Blending exponents gives a geometric mean: 2668 x 750 against 1334 x 750 at match 0.5 has
    // logs 1 and 0, so the scale is 2^0.5, about 1.41, not 1.5.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

void CanvasScaler::Describe(engine::ComponentType<CanvasScaler>& type) {
    type.Field("mode", &CanvasScaler::_mode)
        .Field("reference", &CanvasScaler::_reference)
        .Field("match", &CanvasScaler::_match)
        .Field("screenMatchMode", &CanvasScaler::_matchMode)
        .Field("scaleFactor", &CanvasScaler::_scaleFactor);
}

}  // namespace vt::ui

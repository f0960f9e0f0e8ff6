#pragma once
// Easing curves: how far along a tween's value is (0 to 1) at a point of its time
// (0 to 1). Every curve starts at 0 and ends at 1, except Flash, which goes to
// the end value and back to the start (a blink).

#include <optional>
#include <string_view>

namespace vt::engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    Flash,
};

float Evaluate(Ease ease, float t);
std::optional<Ease> ParseEase(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace vt::engine

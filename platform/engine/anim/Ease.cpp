/*
 * Turns a clamped time fraction into an eased one through a single switch, and maps curves to and
 * from their text names through one table. Both name lookups scan that table from the top, so a
 * curve needs a switch case and a table row to work in code and by name.
 */
#include "engine/anim/Ease.hpp"

#include <algorithm>
#include <cmath>

namespace vt::engine {
namespace {

constexpr float Pi = 3.14159265358979323846F;
// The overshoot of the back curves (about 10 %).
constexpr float Back = 1.70158F;

struct Named {
    Ease ease;
    std::string_view name;
};
// Names match exactly, including case. A curve without a row cannot be parsed, and EaseName
// reports it as "Linear".
constexpr Named Names[] = {
    {Ease::Linear, "Linear"},     {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},     {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},   {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InBack, "InBack"},   {Ease::OutBack, "OutBack"},
    {Ease::Flash, "Flash"},
};

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // The halves meet at 0.5: both formulas give 0.5 there. At t = 0.75 the second gives 1 -
        // 0.5 * 0.5 / 2 = 0.875.
        case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0F) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0F);
        case Ease::InOutCubic: return t < 0.5F ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0F) / 2;
        // Dips below 0 before rising: t = 0.5 gives about -0.088. OutBack mirrors it and reaches
        // about 1.088 there, so appliers receive values outside 0 to 1.
        case Ease::InBack: return (Back + 1) * t * t * t - Back * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (Back + 1) * u * u * u + Back * u * u;
        }
        case Ease::Flash: return t < 0.5F ? 2 * t : 2 - 2 * t;
    }
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (const Named& entry : Names) {
        if (entry.name == name) {
            return entry.ease;
        }
    }
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    for (const Named& entry : Names) {
        if (entry.ease == ease) {
            return entry.name;
        }
    }
    return "Linear";
}

}  // namespace vt::engine

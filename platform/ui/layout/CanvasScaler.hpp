#pragma once
// How many screen pixels one canvas unit takes. Constant pixel size uses a fixed
// factor; scale with screen size compares the screen with the reference
// resolution (1334 x 750) and blends the width and height ratios by `match` on a
// log scale: match 1 follows the height, so 2436 x 1125 scales by 1.5 and the
// layout keeps its 750 units of height on every phone. The screen match mode
// `Expand` takes the smaller of the two ratios instead, so the whole reference
// area always fits on the screen: the same as following the height on screens
// as wide as the reference or wider, and following the width on narrower ones
// (a 4:3 tablet), where the layout gains height rather than losing width.

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/math/Math.hpp"

namespace vt::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class CanvasScaler : public engine::Component {
public:
    ScaleMode Mode() const { return _mode; }
    void SetMode(ScaleMode mode) { _mode = mode; }
    engine::Vector2 Reference() const { return _reference; }
    void SetReference(engine::Vector2 reference) { _reference = reference; }
    float Match() const { return _match; }
    void SetMatch(float match) { _match = match; }
    ScreenMatchMode MatchMode() const { return _matchMode; }
    void SetMatchMode(ScreenMatchMode mode) { _matchMode = mode; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }

    // Pixels per canvas unit on a screen of that size.
    float ScaleFor(float screenWidth, float screenHeight) const;

    static void Describe(engine::ComponentType<CanvasScaler>& type);

private:
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    engine::Vector2 _reference{1334, 750};
    float _match = 1;
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _scaleFactor = 1;
};

}  // namespace vt::ui

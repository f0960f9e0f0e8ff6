#pragma once
// Keeps its camera's viewport at 1334:750 in the middle of any screen, with black
// bars on the sides (a wider screen) or above and below (a taller one).

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

namespace vt::engine {

class LetterboxCamera : public Component {
public:
    static constexpr float TargetAspect = 1334.0F / 750.0F;

    // The viewport (0..1) that letterboxes a screen of that size.
    static RectF ViewportFor(int screenWidth, int screenHeight);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    std::uint64_t _slot = 0;
};

}  // namespace vt::engine

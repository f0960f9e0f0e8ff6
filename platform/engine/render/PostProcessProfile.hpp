#pragma once
// The image effects of a camera, as a profile file describes them
// (fx/<Name>.profile.json): bloom, depth of field, colour grading and a vignette,
// each with its own enabled flag.
//
//   { "bloom": { "enabled": true, "intensity": 2, "threshold": 0.9 },
//     "depthOfField": { "enabled": false, "focusDistance": 10 },
//     "colorGrading": { "enabled": true, "colorFilter": [1.2, 1.2, 1.2, 1] },
//     "vignette": { "enabled": true, "color": "#000000", "intensity": 0.35 } }
//
// Depth of field blurs more as the focus distance falls from 10 (sharp) to 0.1;
// a colour filter above 1 brightens. A bad member keeps its default, with a
// warning naming the file.

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.hpp"
#include "engine/render/DrawCommand.hpp"

namespace vt::engine {

struct Bloom {
    bool enabled = false;
    float intensity = 1;
    float threshold = 1;
};

struct DepthOfField {
    bool enabled = false;
    float focusDistance = 10;
    static constexpr float SharpDistance = 10;
    static constexpr float NearestDistance = 0.1F;
    // The blur, 0 (sharp, at 10 or farther) to 1 (at 0.1 or nearer).
    float BlurAmount() const;
};

struct ColorGrading {
    bool enabled = false;
    Color colorFilter{1, 1, 1, 1};
};

struct Vignette {
    bool enabled = false;
    Color color{0, 0, 0, 1};
    float intensity = 0.35F;
};

struct PostProcessProfile {
    Bloom bloom;
    DepthOfField depthOfField;
    ColorGrading colorGrading;
    Vignette vignette;

    // The profile of a file's text; nothing (with a warning) when it is not a JSON object.
    static std::optional<PostProcessProfile> Parse(std::string_view text, std::string_view file);
};

// "Bloom", "DepthOfField", "ColorGrading", "Vignette" (the draw list's text of an effect).
const char* EffectName(EffectKind effect);

}  // namespace vt::engine

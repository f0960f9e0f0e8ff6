#pragma once
// One animation of a figure, read from anim/<Name>.clip.json:
//
//   { "frames": ["sprites/figure/front_0", "sprites/figure/front_1"], "fps": 8, "loop": true,
//     "positionKeys": [ { "time": 0, "position": [0, 0] }, { "time": 0.5, "position": [0, 0.1] } ],
//     "events": [ { "time": 0.25, "handler": "OnStep", "argument": "left" } ] }
//
// Frames are sprite keys shown at fps; position keys move the object's local
// position (blended linearly); events call the handler of that name on the
// object's components when playback passes their time. A bad member is warned
// about (naming the file) and skipped.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/HandlerList.hpp"
#include "engine/math/Math.hpp"

namespace vt::engine {

struct ClipPositionKey {
    float time = 0;
    Vector2 position;
};

struct ClipEvent {
    float time = 0;
    std::string handler;
    HandlerArg argument;
};

class AnimationClip {
public:
    static std::optional<AnimationClip> FromJson(const std::string& text, const std::string& source);

    std::vector<std::string> frames;
    float fps = 12;
    bool loop = true;
    std::vector<ClipPositionKey> positionKeys;
    std::vector<ClipEvent> events;

    // Seconds of one pass: the frames at fps, or the last key's time if later.
    float Length() const;
    // The frame shown at a time of one pass (0 to Length()).
    const std::string* FrameAt(float seconds) const;
    std::optional<Vector2> PositionAt(float seconds) const;
};

}  // namespace vt::engine

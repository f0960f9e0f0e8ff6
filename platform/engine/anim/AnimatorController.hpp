#pragma once
// A figure's state machine, read from anim/<Name>.controller.json:
//
//   { "parameters": [ { "name": "walking", "type": "Float", "default": 0 },
//                     { "name": "Fishing", "type": "Trigger" } ],
//     "defaultState": "Stand",
//     "states": [ { "name": "Stand", "clip": "anim/StandFront", "speed": 1 },
//                 { "name": "Walk", "blend": [ { "clip": "anim/WalkFront", "x": 0, "y": -1 }, ... ] } ],
//     "transitions": [ { "from": "Stand", "to": "Walk", "duration": 0.1,
//                        "conditions": [ { "parameter": "walking", "mode": "Greater", "threshold": 0.5 } ] },
//                      { "from": "Any", "to": "Fish", "conditions": [ { "parameter": "Fishing", "mode": "If" } ] },
//                      { "from": "Fish", "to": "Stand", "exitTime": 1 } ] }
//
// Parameters are Float, Int, Bool or Trigger. A state plays one clip, or blends
// on "x" and "y" by picking the clip whose point is nearest. A transition fires
// when all its conditions hold and, with an exit time, once the state has played
// that far (normalised). Bad members are warned about (naming the file) and skipped.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.hpp"

namespace vt::engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;
};

struct AnimatorBlendClip {
    std::string clip;
    Vector2 point;
};

struct AnimatorState {
    std::string name;
    std::string clip;
    std::vector<AnimatorBlendClip> blend;
    float speed = 1;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // a state, or "Any"
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    float duration = 0;
};

class AnimatorController {
public:
    static std::optional<AnimatorController> FromJson(const std::string& text, const std::string& source);

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;

    const AnimatorState* FindState(const std::string& name) const;
    const AnimatorParameter* FindParameter(const std::string& name) const;
};

}  // namespace vt::engine

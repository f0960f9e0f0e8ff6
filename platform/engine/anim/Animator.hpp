#pragma once
// Plays a controller's states on its object: shows the clip's frames on the
// object's sprite renderer, moves it by the clip's position keys, calls the
// handlers its events name, and follows the transitions. A trigger is consumed
// by the transition it fires. Speed scales playback (100 ends a one-shot at
// once); Play(state, t) jumps to a point of a state, a frozen pose at speed 0.
// When the object is enabled again, the parameters go back to their defaults
// and the default state starts over.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Component.hpp"

namespace vt::engine {

class Animator : public Component {
public:
    template <class Type>
    static void Describe(Type& type) {
        type.Field("controller", &Animator::_controllerKey).Field("speed", &Animator::_speed);
    }

    // Replaces the controller (tests, and code that builds one).
    void SetController(AnimatorController controller);
    // Clips by key, for controllers built in code; file clips load on first use.
    void AddClip(const std::string& key, AnimationClip clip) { _clips[key] = std::move(clip); }

    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInteger(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1.0F : 0.0F); }
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
    void SetTrigger(const std::string& name) { SetFloat(name, 1); }
    void ResetTrigger(const std::string& name) { SetFloat(name, 0); }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& CurrentState() const { return _state; }
    // How far the state has played: 1 is one pass (loops go beyond).
    float NormalizedTime() const;
    // The sprite key shown now, or empty.
    const std::string& CurrentFrame() const { return _frame; }

    // One playback step (the animation slot calls it).
    void Step(float deltaSeconds);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const AnimationClip* ClipOf(const AnimatorState& state);
    void Enter(const std::string& state, float normalizedTime);
    void Apply(float previousSeconds);
    void FireEvents(const AnimationClip& clip, float from, float to);
    bool Holds(const AnimatorCondition& condition) const;
    void ResetToDefaults();
    // Reads the controller file once: when the object first becomes active, or
    // earlier when a view sets a parameter or a state on an animator whose object
    // is not active yet (an inactive figure faced before it is shown); the values
    // set then hold when it is first enabled.
    void LoadController();

    std::string _controllerKey;
    std::optional<AnimatorController> _controller;
    std::map<std::string, AnimationClip> _clips;
    std::set<std::string> _missingClips;
    std::set<std::string> _missingHandlers;
    std::map<std::string, float> _values;
    std::string _state;
    std::string _frame;
    float _seconds = 0;
    float _speed = 1;
    bool _enabledBefore = false;
    bool _controllerRead = false;
    std::uint64_t _slot = 0;
};

}  // namespace vt::engine

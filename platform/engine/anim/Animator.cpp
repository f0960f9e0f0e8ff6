/*
 * Advances one state's clock each animation frame and derives from it the sprite, local position,
 * events and next transition. _seconds is the time in the current state and is not wrapped for
 * loops; Apply folds it into one pass, while FireEvents and NormalizedTime need the unfolded
 * value. Step moves the clock, calls Apply, then tests transitions, and a change of state goes
 * through Enter. Clips and the controller are read on first use and failures are remembered. Event
 * handlers run inside Step and can change the state or end the object, so liveness is checked
 * after them.
 */
#include "engine/anim/Animator.hpp"

#include <chrono>
#include <cmath>
#include <utility>

#include "engine/assets/AssetStore.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "log/Log.hpp"

namespace vt::engine {

void Animator::SetController(AnimatorController controller) {
    _controller = std::move(controller);
    ResetToDefaults();
}

// Triggers start at 0 whatever default the controller gives them. The values must be filled before
// Enter, because a blend state picks its clip from "x" and "y" as soon as it is entered.
void Animator::ResetToDefaults() {
    _values.clear();
    if (!_controller) {
        return;
    }
    for (const AnimatorParameter& parameter : _controller->parameters) {
        _values[parameter.name] = parameter.type == AnimatorParameterType::Trigger ? 0 : parameter.defaultValue;
    }
    if (!_controller->defaultState.empty()) {
        Enter(_controller->defaultState, 0);
    }
}

// Only names the controller declares have an entry in _values, so an undeclared name is warned
// about and not stored. Loading first lets a view set values before the object has been active.
void Animator::SetFloat(const std::string& name, float value) {
    LoadController();
    const auto found = _values.find(name);
    if (found == _values.end()) {
        log::Warning("{}: Animator: no parameter '{}'", Owner().Path(), name);
        return;
    }
    found->second = value;
}

// An unknown name reads as 0 without a warning. Being const, this doesn't load the controller, so
// before loading it gives 0 rather than the declared default.
float Animator::GetFloat(const std::string& name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? 0 : found->second;
}

// Returns null when the state has no clip or its clip can't be read. The pointer leads into
// _clips, a std::map, so adding clips under other keys leaves it valid.
const AnimationClip* Animator::ClipOf(const AnimatorState& state) {
    std::string key = state.clip;
    if (!state.blend.empty()) {
        // The facing blend: the clip whose point is nearest to ("x", "y").
        const Vector2 facing{GetFloat("x"), GetFloat("y")};
        // -1 marks that no clip has been picked yet, as a squared length is never negative. The
        // strict comparison keeps the earlier entry on a tie: facing (0, 0) with points (0, -1)
        // and (1, 0) gives 1 for both, so the first is used.
        float best = -1;
        for (const AnimatorBlendClip& clip : state.blend) {
            const float distance = (clip.point - facing).SquaredLength();
            if (best < 0 || distance < best) {
                best = distance;
                key = clip.clip;
            }
        }
    }
    if (key.empty()) {
        return nullptr;
    }
    // Loaded clips are looked up before missing ones, so a clip given to AddClip after a failed
    // read is still found.
    if (const auto found = _clips.find(key); found != _clips.end()) {
        return &found->second;
    }
    // Playback asks for the clip several times a step; remembering the failure avoids a file read
    // and a warning every time.
    if (_missingClips.count(key) != 0) {
        return nullptr;
    }
    AssetStore& assets = Services().Assets();
    const std::string fileKey = key + ".clip";
    const std::optional<std::string> text = assets.ReadText(fileKey);
    std::optional<AnimationClip> clip;
    if (!text) {
        log::Warning("{}: no such clip (state '{}' of '{}')", assets.DataPath(fileKey), state.name, Owner().Path());
    } else {
        clip = AnimationClip::FromJson(*text, assets.DataPath(fileKey));
    }
    if (!clip) {
        _missingClips.insert(key);
        return nullptr;
    }
    return &(_clips[key] = std::move(*clip));
}

// An unknown state leaves the current one playing. Apply gets the new time as its previous time,
// so entering or jumping shows the pose without firing events, even those before the jump point.
void Animator::Enter(const std::string& state, float normalizedTime) {
    const AnimatorState* found = _controller ? _controller->FindState(state) : nullptr;
    if (found == nullptr) {
        log::Warning("{}: Animator: no state '{}'", Owner().Path(), state);
        return;
    }
    _state = state;
    const AnimationClip* clip = ClipOf(*found);
    _seconds = clip ? normalizedTime * clip->Length() : 0;
    Apply(_seconds);
}

void Animator::Play(const std::string& state, float normalizedTime) {
    LoadController();
    Enter(state, normalizedTime);
}

float Animator::NormalizedTime() const {
    if (!_controller) {
        return 0;
    }
    const AnimatorState* state = _controller->FindState(_state);
    if (state == nullptr) {
        return 0;
    }
    // ClipOf isn't const because it fills the clip caches.
    const AnimationClip* clip = const_cast<Animator*>(this)->ClipOf(*state);
    const float length = clip ? clip->Length() : 0;
    // A state with no clip or no length counts as one full pass, so a transition with exitTime 1
    // can still leave it.
    return length > 0 ? _seconds / length : 1;
}

void Animator::Apply(float previousSeconds) {
    const AnimatorState* state = _controller ? _controller->FindState(_state) : nullptr;
    const AnimationClip* clip = state ? ClipOf(*state) : nullptr;
    if (clip == nullptr) {
        return;
    }
    const float length = clip->Length();
    // Time 1.2 in a clip of 0.5 seconds shows 0.2 if it loops and holds at 0.5 if not. The length
    // test keeps fmod from dividing by zero.
    const float local = clip->loop && length > 0 ? std::fmod(_seconds, length) : std::min(_seconds, length);
    if (const std::string* frame = clip->FrameAt(local)) {
        // The sprite is loaded and set only when the key changes, not on every step.
        if (*frame != _frame) {
            _frame = *frame;
            if (auto* renderer = Owner().Get<SpriteRenderer>()) {
                renderer->SetSprite(Services().Assets().LoadSprite(_frame));
            }
        }
    }
    if (const std::optional<Vector2> position = clip->PositionAt(local)) {
        Transform& transform = Owner().GetTransform();
        // Position keys are 2D, so the object's own z is kept.
        const Vector3 now = transform.LocalPosition();
        transform.SetLocalPosition({position->x, position->y, now.z});
    }
    // Events come last, once the pose is set, since a handler may call Play or end the object.
    // Time that stands still or runs backwards fires none.
    if (_seconds > previousSeconds) {
        FireEvents(*clip, previousSeconds, _seconds);
    }
}

// Fires events in the span after from, up to and including to, so that adjoining steps don't fire
// one twice. With length 0.5 and an event at 0.25, a step from 0.4 to 0.8 covers passes 0 and 1:
// 0.25 is already past, 0.5 + 0.25 = 0.75 fires.
void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    const float length = clip.Length();
    if (clip.events.empty() || length <= 0) {
        return;
    }
    // Each pass the playback crossed, for looping clips.
    const float firstPass = clip.loop ? std::floor(from / length) : 0;
    const float lastPass = clip.loop ? std::floor(to / length) : 0;
    // At most 100 passes are handled in one call, which bounds the work when a high speed meets a
    // very short clip.
    for (float pass = firstPass; pass <= lastPass && pass - firstPass < 100; ++pass) {
        for (const ClipEvent& event : clip.events) {
            const float at = pass * length + event.time;
            // The second test lets an event at time 0 fire on the first step; the open start of
            // the span would otherwise leave it out.
            if (!(at > from && at <= to) && !(from == 0 && at == 0 && to > 0)) {
                continue;
            }
            bool called = false;
            // Iterates over a copy, which keeps the components alive and the loop valid if a
            // handler adds or removes some.
            for (const auto& component : std::vector<std::shared_ptr<Component>>(Owner().Components())) {
                const ComponentTypeInfo* type =
                    Services().GetEngine().Registry().Find(component->TypeName());
                if (const HandlerInfo* handler = type ? type->FindHandler(event.handler) : nullptr) {
                    handler->invoke(*component, event.argument);
                    called = true;
                }
            }
            // The insert succeeds once per handler name, so a looping clip doesn't repeat the
            // warning on each pass.
            if (!called && _missingHandlers.insert(event.handler).second) {
                log::Warning("{}: clip event '{}' has no handler on the object", Owner().Path(), event.handler);
            }
            if (!IsAlive()) {
                return;
            }
        }
    }
}

// If and IfNot ignore the threshold. Bools and triggers are stored as 0 or 1, so they are tested
// the same way as numbers.
bool Animator::Holds(const AnimatorCondition& condition) const {
    const float value = GetFloat(condition.parameter);
    switch (condition.mode) {
        case ConditionMode::If: return value != 0;
        case ConditionMode::IfNot: return value == 0;
        case ConditionMode::Greater: return value > condition.threshold;
        case ConditionMode::Less: return value < condition.threshold;
        case ConditionMode::Equals: return value == condition.threshold;
        case ConditionMode::NotEqual: return value != condition.threshold;
    }
    return false;
}

void Animator::Step(float deltaSeconds) {
    if (!_controller || _state.empty()) {
        return;
    }
    const AnimatorState* state = _controller->FindState(_state);
    if (state == nullptr) {
        return;
    }
    const float previous = _seconds;
    const AnimationClip* clip = ClipOf(*state);
    const float length = clip ? clip->Length() : 0;
    _seconds += deltaSeconds * _speed * state->speed;
    if (clip != nullptr && !clip->loop) {
        // Stopping a one-shot at its length makes the normalised time settle at 1, which exitTime
        // 1 waits for, and keeps an event at the very end from firing again.
        _seconds = std::min(_seconds, length);
    }
    Apply(previous);
    if (!IsAlive()) {
        return;
    }
    // Read after Apply, because a handler may have moved to another state.
    const float normalized = NormalizedTime();
    for (const AnimatorTransition& transition : _controller->transitions) {
        // "Any" doesn't match when the target is already playing; otherwise a condition that stays
        // true would restart that state every step. A transition that names its own state as both
        // ends is still allowed.
        const bool fromHere = transition.from == _state || (transition.from == "Any" && transition.to != _state);
        if (!fromHere || (transition.exitTime && normalized < *transition.exitTime)) {
            continue;
        }
        // A transition without conditions holds as soon as its exit time, if it has one, is
        // reached.
        bool holds = true;
        for (const AnimatorCondition& condition : transition.conditions) {
            holds = holds && Holds(condition);
        }
        if (!holds) {
            continue;
        }
        // The transition consumes the triggers it read.
        for (const AnimatorCondition& condition : transition.conditions) {
            const AnimatorParameter* parameter = _controller->FindParameter(condition.parameter);
            if (parameter != nullptr && parameter->type == AnimatorParameterType::Trigger) {
                _values[condition.parameter] = 0;
            }
        }
        Enter(transition.to, 0);
        // One transition at most per step, the first in file order that holds. Going on would test
        // the rest against the state just entered.
        break;
    }
}

void Animator::OnCreate() {
    LoadController();
}

void Animator::LoadController() {
    // The flag is set only when there is a key and no controller yet, and before the read, so a
    // missing or malformed file is tried once.
    if (_controller || _controllerKey.empty() || std::exchange(_controllerRead, true)) {
        return;
    }
    AssetStore& assets = Services().Assets();
    const std::string key = _controllerKey + ".controller";
    const std::optional<std::string> text = assets.ReadText(key);
    if (!text) {
        log::Warning("{}: no such controller ('{}'); the animator stands still", assets.DataPath(key), Owner().Path());
        return;
    }
    if (auto controller = AnimatorController::FromJson(*text, assets.DataPath(key))) {
        SetController(std::move(*controller));
    }
}

void Animator::OnEnable() {
    // The first enable keeps values and states set while the object was inactive; later ones start
    // over.
    if (std::exchange(_enabledBefore, true)) {
        ResetToDefaults();
    }
    Engine& engine = Services().GetEngine();
    // The callback captures this, so OnDisable must take it out of the slot by the stored handle.
    _slot = engine.AddToSlot(FrameSlot::Animation, [this, &engine] {
        Step(std::chrono::duration<float>(engine.Scheduler().DeltaTime()).count());
    });
}

void Animator::OnDisable() {
    Services().GetEngine().RemoveFromSlot(_slot);
}

}  // namespace vt::engine

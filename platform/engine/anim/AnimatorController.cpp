/*
 * Turns controller JSON into the parameters, states and transitions that an animator walks, and
 * finds them by name. The small helpers report a wrong type or unknown word as an empty result or
 * false instead of throwing, so FromJson can drop one bad member and keep the rest. Only a
 * document that isn't a JSON object fails as a whole. Parameters and states are read before
 * transitions, whatever their order in the text, because transitions are checked against both.
 */
#include "engine/anim/AnimatorController.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

#include "log/Log.hpp"

namespace vt::engine {
namespace {

using Json = nlohmann::json;

// Leaves out untouched on failure, so callers keep the default already in the field. The type is
// tested first because get<double> throws on a non-number. The 1e9 limit also keeps a default
// within the range of a 32-bit int, for when it is read back as an integer.
bool Number(const Json& value, float& out) {
    if (!value.is_number() || !std::isfinite(value.get<double>()) || std::fabs(value.get<double>()) > 1e9) {
        return false;
    }
    out = value.get<float>();
    return true;
}

// Names match exactly, including case. An absent type arrives here as an empty string and gives
// nullopt like any unknown word.
std::optional<AnimatorParameterType> ParameterType(const std::string& name) {
    if (name == "Float") return AnimatorParameterType::Float;
    if (name == "Int") return AnimatorParameterType::Int;
    if (name == "Bool") return AnimatorParameterType::Bool;
    if (name == "Trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

// A condition with no mode or a misspelt one gives nullopt and is skipped; it doesn't fall back to
// the If default of the struct.
std::optional<ConditionMode> Mode(const std::string& name) {
    if (name == "If") return ConditionMode::If;
    if (name == "IfNot") return ConditionMode::IfNot;
    if (name == "Greater") return ConditionMode::Greater;
    if (name == "Less") return ConditionMode::Less;
    if (name == "Equals") return ConditionMode::Equals;
    if (name == "NotEqual") return ConditionMode::NotEqual;
    return std::nullopt;
}

// Absent, non-string and empty values all come back as an empty string, so callers need a single
// empty() test for a required name.
std::string Text(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::optional<AnimatorController> AnimatorController::FromJson(const std::string& text, const std::string& source) {
    // The false turns exceptions off: malformed text gives a discarded value, which the next line
    // tests.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        log::Warning("{}: not a controller (malformed JSON); the animator stands still", source);
        return std::nullopt;
    }
    AnimatorController controller;
    controller.defaultState = Text(document, "defaultState");
    // A missing section, or one that isn't an array, is treated as empty without a warning.
    if (const auto found = document.find("parameters"); found != document.end() && found->is_array()) {
        for (const auto& item : *found) {
            AnimatorParameter parameter;
            // An item that isn't an object gets an empty name, so it is rejected below before any
            // of its members are read.
            parameter.name = item.is_object() ? Text(item, "name") : std::string();
            const auto type = item.is_object() ? ParameterType(Text(item, "type")) : std::nullopt;
            if (parameter.name.empty() || !type) {
                log::Warning("{}: parameters: a parameter needs a 'name' and a 'type' (Float, Int, Bool, Trigger); skipped",
                             source);
                continue;
            }
            parameter.type = *type;
            // The contains test is needed because operator[] on a const JSON object must not be
            // given an absent key.
            if (item.contains("default")) {
                const auto& value = item["default"];
                // true and false become 1 and 0, the form in which the animator keeps all values.
                // A default of another kind is warned about and the parameter stays, starting at
                // 0.
                if (value.is_boolean()) {
                    parameter.defaultValue = value.get<bool>() ? 1.0F : 0.0F;
                } else if (!Number(value, parameter.defaultValue)) {
                    log::Warning("{}: parameter '{}': 'default' must be a number or true/false", source,
                                 parameter.name);
                }
            }
            controller.parameters.push_back(std::move(parameter));
        }
    }
    if (const auto found = document.find("states"); found != document.end() && found->is_array()) {
        for (const auto& item : *found) {
            AnimatorState state;
            state.name = item.is_object() ? Text(item, "name") : std::string();
            if (state.name.empty()) {
                log::Warning("{}: states: a state needs a 'name'; skipped", source);
                continue;
            }
            // The clip may be left empty. With blend entries it isn't used, and with neither the
            // state shows nothing new but can still be entered and left.
            state.clip = Text(item, "clip");
            // A bad speed is reported but the state is kept at speed 1.
            if (item.contains("speed") && !Number(item["speed"], state.speed)) {
                log::Warning("{}: state '{}': 'speed' must be a number", source, state.name);
            }
            if (item.contains("blend") && item["blend"].is_array()) {
                for (const auto& entry : item["blend"]) {
                    AnimatorBlendClip clip;
                    clip.clip = entry.is_object() ? Text(entry, "clip") : std::string();
                    // The empty clip test comes first and so also stops entries that aren't
                    // objects. Entry order is kept, and the animator uses it to settle ties
                    // between equally near points.
                    if (clip.clip.empty() || !entry.contains("x") || !entry.contains("y") ||
                        !Number(entry["x"], clip.point.x) || !Number(entry["y"], clip.point.y)) {
                        log::Warning("{}: state '{}': a blend entry needs 'clip', 'x' and 'y'; skipped", source,
                                     state.name);
                        continue;
                    }
                    state.blend.push_back(std::move(clip));
                }
            }
            controller.states.push_back(std::move(state));
        }
    }
    if (const auto found = document.find("transitions"); found != document.end() && found->is_array()) {
        for (const auto& item : *found) {
            AnimatorTransition transition;
            transition.from = item.is_object() ? Text(item, "from") : std::string();
            transition.to = item.is_object() ? Text(item, "to") : std::string();
            // The target must be a state already read. The source only has to be non-empty, since
            // "Any" isn't the name of a state.
            if (transition.from.empty() || controller.FindState(transition.to) == nullptr) {
                log::Warning("{}: transitions: a transition needs 'from' and a known 'to' state; skipped", source);
                continue;
            }
            // Read into a local first because the field is optional: it stays unset unless a valid
            // number is given, and an unset exit time means the animator tests the conditions
            // alone.
            float exitTime = 0;
            if (item.contains("exitTime") && Number(item["exitTime"], exitTime)) {
                transition.exitTime = exitTime;
            }
            if (item.contains("duration")) {
                Number(item["duration"], transition.duration);
            }
            if (item.contains("conditions") && item["conditions"].is_array()) {
                for (const auto& entry : item["conditions"]) {
                    AnimatorCondition condition;
                    condition.parameter = entry.is_object() ? Text(entry, "parameter") : std::string();
                    const auto mode = entry.is_object() ? Mode(Text(entry, "mode")) : std::nullopt;
                    // The parameter must have been declared above, so the animator never compares
                    // against a name that has no value.
                    if (controller.FindParameter(condition.parameter) == nullptr || !mode) {
                        log::Warning("{}: transition to '{}': a condition needs a known 'parameter' and a 'mode'; skipped",
                                     source, transition.to);
                        continue;
                    }
                    condition.mode = *mode;
                    // Without a threshold the comparison is with 0, so Greater alone means above
                    // 0.
                    if (entry.contains("threshold")) {
                        Number(entry["threshold"], condition.threshold);
                    }
                    transition.conditions.push_back(std::move(condition));
                }
            }
            controller.transitions.push_back(std::move(transition));
        }
    }
    // An absent or unknown default falls back to the first state in the file. With states Stand
    // and Walk and a default of "Idle", playback starts in Stand.
    if (controller.FindState(controller.defaultState) == nullptr && !controller.states.empty()) {
        controller.defaultState = controller.states.front().name;
    }
    return controller;
}

// Returns the first match in file order, so a later state with the same name can't be reached.
// Null means unknown. The pointer leads into the states vector and holds only while that vector is
// unchanged.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const AnimatorState& state : states) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

// Same rules as FindState: first match, null when unknown, valid while the parameters vector is
// unchanged.
const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
    for (const AnimatorParameter& parameter : parameters) {
        if (parameter.name == name) {
            return &parameter;
        }
    }
    return nullptr;
}

}  // namespace vt::engine

/*
 * Polls one boolean scenario parameter and passes it to the target's active state, touching the
 * target only when the value differs from the one last applied.
 */
#include "views/scenario/ScenarioFlagActive.hpp"

#include "engine/core/GameObject.hpp"
#include "scenario/ScenarioEngine.hpp"

namespace vt {

void ScenarioFlagActive::Apply() {
    if (!_engine || _parameter.empty()) {
        return;
    }
    // An undeclared flag reads false, with one warning from the table.
    const bool shown = _engine->Params().Get<bool>(_parameter);
    engine::GameObject* target = _target.Get();
    // The value is remembered only once a target exists, so a target that turns up later still
    // gets its state; the empty start value makes the first reading count as a change.
    if (target == nullptr || _shown == shown) {
        return;
    }
    _shown = shown;
    target->SetActive(shown);
}

void ScenarioFlagActive::Describe(engine::ComponentType<ScenarioFlagActive>& type) {
    type.Field("parameter", &ScenarioFlagActive::_parameter)
        .Field("target", &ScenarioFlagActive::_target)
        .Inject<&ScenarioFlagActive::Construct>();
}

}  // namespace vt

/*
 * Passes the title screen's requests on to the injected scenario engine.
 */
#include "views/scenario/ScenarioTitleView.hpp"

#include "log/Log.hpp"
#include "scenario/ScenarioEngine.hpp"

namespace vt {

void ScenarioTitleView::GameStart() {
    // Without an engine a new game is skipped with a warning, whereas a jump is skipped silently.
    if (_engine == nullptr) {
        log::Warning("ScenarioTitleView: no scenario engine to start");
        return;
    }
    _engine->GameStart();
}

void ScenarioTitleView::JumpLabel(const std::string& label) {
    if (_engine != nullptr) {
        _engine->PlayFromLabel(label);
    }
}

void ScenarioTitleView::Describe(engine::ComponentType<ScenarioTitleView>& type) {
    type.Exposes<IScenarioTitleView>().Inject<&ScenarioTitleView::Construct>();
}

}  // namespace vt

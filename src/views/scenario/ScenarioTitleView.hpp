#pragma once
// The scenario engine as the title screen needs it: a new game resets the
// parameter table to the sheet's defaults (the engine's GameStart, which also
// clears the back log and ends any play); a jump plays a label by name.
//
// A new game plays nothing by itself: every caller plays its label next (the
// prologue, a replayed event) or stays at the title, and a scenario started
// here would show its first page over the title screen.
//
// A component of the Scenario scene, bound as IScenarioTitleView.

#include <memory>

#include "adapters/presenters/scenario/IScenarioTitleView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::scenario {
class ScenarioEngine;
}

namespace vt {

class ScenarioTitleView final : public engine::Component, public IScenarioTitleView {
public:
    void Construct(std::shared_ptr<scenario::ScenarioEngine> engine) { _engine = std::move(engine); }

    void GameStart() override;
    void JumpLabel(const std::string& label) override;

    static void Describe(engine::ComponentType<ScenarioTitleView>& type);

private:
    std::shared_ptr<scenario::ScenarioEngine> _engine;
};

}  // namespace vt

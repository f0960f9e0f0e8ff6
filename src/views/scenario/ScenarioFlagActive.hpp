#pragma once
// Shows an object while a scenario flag is true and hides it while false:
// the ending choice's panel while the choice is open, and each crew button
// while that member is a candidate. The flag is read every frame, since the
// scenario sets flags without telling anyone. It sits on an object that stays
// active (an inactive object runs no frame) and names its target.
//
// A component of the Scenario scene; it needs the scenario engine.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"

namespace vt::scenario {
class ScenarioEngine;
}

namespace vt {

class ScenarioFlagActive final : public engine::Component {
public:
    void Construct(std::shared_ptr<scenario::ScenarioEngine> engine) { _engine = std::move(engine); }

    static void Describe(engine::ComponentType<ScenarioFlagActive>& type);

protected:
    void OnStart() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();

    std::shared_ptr<scenario::ScenarioEngine> _engine;
    std::string _parameter;
    engine::ObjectHandle _target;
    std::optional<bool> _shown;
};

}  // namespace vt

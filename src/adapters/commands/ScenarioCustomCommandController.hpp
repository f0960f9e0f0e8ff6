#pragma once
// The factory of the game's sixteen scenario commands, registered with the
// scenario engine's custom-command hook when the engine boots.
//
// The engine asks the hook for every command row of its chapters while it
// builds its book, with the row's id whole and case-sensitive. An id of the
// game ("_hp", "Weather", ...) is answered with a new command object made by
// that id's factory from the row, so a game id wins over an engine command of
// the same spelling; any other id (and "_HP" is another id) is answered with
// nothing and the engine makes its own command. The commands change nothing
// themselves: each publishes its request on its holder, which the rules of the
// loaded scenes subscribe to.
//
// Lifetime: the controller belongs to the Scenario scene, as the engine does,
// and both live for the rest of the run; the registered hook refers to it.

#include <memory>
#include <string_view>

#include "adapters/commands/AdvCommandCalcRelationship.hpp"
#include "adapters/commands/AdvCommandChangeAnimation.hpp"
#include "adapters/commands/AdvCommandChangeHp.hpp"
#include "adapters/commands/AdvCommandChangePosition.hpp"
#include "adapters/commands/AdvCommandChangeRelationship.hpp"
#include "adapters/commands/AdvCommandChangeScene.hpp"
#include "adapters/commands/AdvCommandChangeTime.hpp"
#include "adapters/commands/AdvCommandChangeWeather.hpp"
#include "adapters/commands/AdvCommandEat.hpp"
#include "adapters/commands/AdvCommandEffect.hpp"
#include "adapters/commands/AdvCommandEndingSelect.hpp"
#include "adapters/commands/AdvCommandFade.hpp"
#include "adapters/commands/AdvCommandInput.hpp"
#include "adapters/commands/AdvCommandOverrideScene.hpp"
#include "adapters/commands/AdvCommandSleep.hpp"
#include "adapters/commands/AdvCommandTarget.hpp"
#include "scenario/ICommand.hpp"

namespace vt {

namespace scenario {
class ScenarioEngine;
}

class ScenarioCustomCommandController {
public:
    ScenarioCustomCommandController(
        AdvCommandCalcRelationship::Factory calcRelationshipFactory,
        AdvCommandChangeAnimation::Factory changeAnimationFactory,
        AdvCommandChangeHp::Factory changeHpFactory,
        AdvCommandChangeRelationship::Factory changeRelationshipFactory,
        AdvCommandChangePosition::Factory changePositionFactory,
        AdvCommandChangeScene::Factory changeSceneFactory,
        AdvCommandChangeTime::Factory changeTimeFactory,
        AdvCommandChangeWeather::Factory changeWeatherFactory, AdvCommandEat::Factory eatFactory,
        AdvCommandEffect::Factory effectFactory, AdvCommandEndingSelect::Factory endingFactory,
        AdvCommandFade::Factory fadeFactory, AdvCommandInput::Factory inputNameFactory,
        AdvCommandSleep::Factory sleepFactory, AdvCommandTarget::Factory targetFactory,
        AdvCommandOverrideScene::Factory overrideSceneFactory);
    ScenarioCustomCommandController(const ScenarioCustomCommandController&) = delete;
    ScenarioCustomCommandController& operator=(const ScenarioCustomCommandController&) = delete;

    // At the engine's boot, before its book is built: registers the hook once;
    // it is never removed.
    void OnBootEngine(scenario::ScenarioEngine& engine);

    // The game's command for the row when `id` is one of the sixteen, else null
    // (the engine then tries its own commands).
    std::unique_ptr<scenario::ICommand> CreateCustomCommand(std::string_view id,
                                                            const scenario::Row& row) const;

private:
    AdvCommandCalcRelationship::Factory _calcRelationshipFactory;
    AdvCommandChangeAnimation::Factory _changeAnimationFactory;
    AdvCommandChangeHp::Factory _changeHpFactory;
    AdvCommandChangeRelationship::Factory _changeRelationshipFactory;
    AdvCommandChangePosition::Factory _changePositionFactory;
    AdvCommandChangeScene::Factory _changeSceneFactory;
    AdvCommandChangeTime::Factory _changeTimeFactory;
    AdvCommandChangeWeather::Factory _changeWeatherFactory;
    AdvCommandEat::Factory _eatFactory;
    AdvCommandEffect::Factory _effectFactory;
    AdvCommandEndingSelect::Factory _endingFactory;
    AdvCommandFade::Factory _fadeFactory;
    AdvCommandInput::Factory _inputNameFactory;
    AdvCommandSleep::Factory _sleepFactory;
    AdvCommandTarget::Factory _targetFactory;
    AdvCommandOverrideScene::Factory _overrideSceneFactory;
};

}  // namespace vt

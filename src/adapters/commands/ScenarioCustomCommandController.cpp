/*
 * Maps the command ids found in scripts to the factories that build the game's commands.
 * `OnBootEngine` installs a hook on the engine; when the hook is called with an id and a row,
 * `CreateCustomCommand` picks the factory and returns a new command owned by the caller. The
 * factories are stored by value and carry what their commands share, so the commands themselves
 * can be made afresh for each row.
 */
#include "adapters/commands/ScenarioCustomCommandController.hpp"

#include <utility>

#include "scenario/ScenarioEngine.hpp"

namespace vt {

// A new command needs its factory in four places: this parameter list, the initialisers, a member
// in the class and a branch in `CreateCustomCommand`.
ScenarioCustomCommandController::ScenarioCustomCommandController(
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
    AdvCommandOverrideScene::Factory overrideSceneFactory)
    : _calcRelationshipFactory(std::move(calcRelationshipFactory)),
      _changeAnimationFactory(std::move(changeAnimationFactory)),
      _changeHpFactory(std::move(changeHpFactory)),
      _changeRelationshipFactory(std::move(changeRelationshipFactory)),
      _changePositionFactory(std::move(changePositionFactory)),
      _changeSceneFactory(std::move(changeSceneFactory)),
      _changeTimeFactory(std::move(changeTimeFactory)),
      _changeWeatherFactory(std::move(changeWeatherFactory)),
      _eatFactory(std::move(eatFactory)),
      _effectFactory(std::move(effectFactory)),
      _endingFactory(std::move(endingFactory)),
      _fadeFactory(std::move(fadeFactory)),
      _inputNameFactory(std::move(inputNameFactory)),
      _sleepFactory(std::move(sleepFactory)),
      _targetFactory(std::move(targetFactory)),
      _overrideSceneFactory(std::move(overrideSceneFactory)) {}

void ScenarioCustomCommandController::OnBootEngine(scenario::ScenarioEngine& engine) {
    // The hook captures `this`, not a copy of the factories, so this controller must stay alive
    // and at the same address for as long as the engine may call it.
    engine.SetCommandHook([this](std::string_view id, const scenario::Row& row) {
        return CreateCustomCommand(id, row);
    });
}

// The row is passed on by reference and commands such as `AdvCommandSleep` keep that reference, so
// it must not be a temporary. No id appears twice, so the order of the tests affects no result.
std::unique_ptr<scenario::ICommand> ScenarioCustomCommandController::CreateCustomCommand(
    std::string_view id, const scenario::Row& row) const {
    // Whole ids, case-sensitive: "_HP" is no game command.
    if (id == "_calcRelationship") {
        return _calcRelationshipFactory.Create(row);
    }
    if (id == "_animation") {
        return _changeAnimationFactory.Create(row);
    }
    if (id == "_hp") {
        return _changeHpFactory.Create(row);
    }
    if (id == "_position") {
        return _changePositionFactory.Create(row);
    }
    // The script's word differs from the class name here: "_interest" builds the relationship
    // change, while "_calcRelationship" above builds a separate command.
    if (id == "_interest") {
        return _changeRelationshipFactory.Create(row);
    }
    if (id == "_scene") {
        return _changeSceneFactory.Create(row);
    }
    // Some ids carry a leading underscore and others, such as this one, do not. The comparison is
    // exact, so "_Time" or "time" would fall through to the end.
    if (id == "Time") {
        return _changeTimeFactory.Create(row);
    }
    if (id == "Weather") {
        return _changeWeatherFactory.Create(row);
    }
    if (id == "Eat") {
        return _eatFactory.Create(row);
    }
    if (id == "_effect") {
        return _effectFactory.Create(row);
    }
    if (id == "_endingSelect") {
        return _endingFactory.Create(row);
    }
    if (id == "_fade") {
        return _fadeFactory.Create(row);
    }
    if (id == "_input") {
        return _inputNameFactory.Create(row);
    }
    // Distinct from "_scene", which goes to the scene-change factory; this one builds the override
    // with an expiry.
    if (id == "OverrideScene") {
        return _overrideSceneFactory.Create(row);
    }
    if (id == "Sleep") {
        return _sleepFactory.Create(row);
    }
    if (id == "_target") {
        return _targetFactory.Create(row);
    }
    // An id that matches none of the above yields a null pointer rather than an exception, so
    // whoever calls the hook has to test the result before using it.
    return nullptr;
}

}  // namespace vt

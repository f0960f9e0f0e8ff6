/*
 * Turns one script row into a single request to the shared holder: a character, a scene and an
 * expiry. The factory hands its own holder pointer to each command it makes, so the commands of
 * one factory all talk to the same holder. A command keeps only a reference to its row and reads
 * the cells when it is executed.
 */
#include "adapters/commands/AdvCommandOverrideScene.hpp"

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "usecases/ports/commands/CommandOverrideScene.hpp"

namespace vt {

using scenario::Arg;

AdvCommandOverrideScene::Factory::Factory(
    std::shared_ptr<CommandOverrideScene> commandOverrideScene)
    : _commandOverrideScene(std::move(commandOverrideScene)) {}

std::unique_ptr<scenario::ICommand> AdvCommandOverrideScene::Factory::Create(
    const scenario::Row& row) const {
    return std::make_unique<AdvCommandOverrideScene>(row, _commandOverrideScene);
}

AdvCommandOverrideScene::AdvCommandOverrideScene(
    const scenario::Row& row, std::shared_ptr<CommandOverrideScene> commandOverrideScene)
    : _row(row), _commandOverrideScene(std::move(commandOverrideScene)) {}

void AdvCommandOverrideScene::Execute(scenario::ICommandHost& /*host*/) {
    // The cells are read inside the guarded body, so an exception from reading is logged with the
    // row's place, just like one from the holder, and `Override` is then not reached.
    commands::RunSynchronous(_row, [&] {
        const scenario::RowReader reader(_row);
        const auto character = reader.Required(Arg::Arg1, commands::ParseMember<CharacterEnum>);
        // With only the character given, the call becomes `Override(character, Scenario,
        // EndOfEvent)`.
        const auto scene =
            reader.Optional(Arg::Arg2, commands::ParseMember<SceneName>, SceneName::Scenario);
        const auto expiry = reader.Optional(Arg::Arg3, commands::ParseMember<OverrideSceneExpired>,
                                            OverrideSceneExpired::EndOfEvent);
        _commandOverrideScene->Override(character, scene, expiry);
    });
}

}  // namespace vt

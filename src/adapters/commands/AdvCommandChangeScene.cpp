#include "adapters/commands/AdvCommandChangeScene.hpp"

#include <chrono>
#include <string>

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/Enumerations.hpp"
#include "log/Log.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "tasks/Awaiters.hpp"
#include "usecases/ports/commands/CommandChangeScene.hpp"

namespace vt {

using scenario::Arg;

AdvCommandChangeScene::Factory::Factory(std::shared_ptr<CommandChangeScene> commandChangeScene,
                                        tasks::FrameScheduler& scheduler,
                                        tasks::CancellationToken stop)
    : _commandChangeScene(std::move(commandChangeScene)),
      _scheduler(scheduler),
      _stop(std::move(stop)) {}

std::unique_ptr<scenario::ICommand> AdvCommandChangeScene::Factory::Create(
    const scenario::Row& row) const {
    return std::make_unique<AdvCommandChangeScene>(row, _commandChangeScene, _scheduler, _stop);
}

AdvCommandChangeScene::AdvCommandChangeScene(const scenario::Row& row,
                                             std::shared_ptr<CommandChangeScene> commandChangeScene,
                                             tasks::FrameScheduler& scheduler,
                                             tasks::CancellationToken stop)
    : _row(row),
      _commandChangeScene(std::move(commandChangeScene)),
      _scheduler(scheduler),
      _stop(std::move(stop)) {}

namespace {

// The room change of an event fades, loads the room and fades back; one that
// has not finished in this time never will (a script that changes rooms outside
// an event), and the script goes on rather than wait for ever.
constexpr tasks::Duration CompletionLimit = std::chrono::seconds(30);

tasks::Task<> ChangeSceneAsync(std::shared_ptr<CommandChangeScene> holder,
                               tasks::FrameScheduler& scheduler, tasks::CancellationToken stop,
                               SceneName scene, float x, float y, Direction::Type directionType,
                               std::string place) {
    // A point below the room's range is refused before the room is published,
    // so that no room change starts half-described.
    const Coordinate coordinate(x, y);
    holder->ChangeScene(scene, coordinate, directionType);
    const auto deadline = scheduler.Time() + CompletionLimit;
    while (!holder->IsInputTrigCustom()) {
        if (scheduler.Time() >= deadline) {
            log::Warning("{}: the room change to {} did not finish; the script goes on", place,
                         EnumName(scene));
            co_return;
        }
        co_await tasks::NextFrame(scheduler, stop);
    }
    holder->SetIsInputTrigCustom(false);
}

tasks::Task<> NoRoomAsync() {
    co_return;
}

}  // namespace

void AdvCommandChangeScene::Execute(scenario::ICommandHost& host) {
    const scenario::RowReader reader(_row);
    const auto text = reader.Required<std::string>(Arg::Arg1);
    const auto scene = ParseEnum<SceneName>(text);
    // Only a room can be walked into; any other name (or none) would send the
    // event to a scene without a stage, so it is logged and the script goes on.
    if (!scene || !commands::IsRoom(*scene)) {
        if (!text.empty()) {
            log::Warning("{}: \"{}\" is no room; the room stays as it is", _row.Place(), text);
        }
        commands::ReleaseAfter(host, _row.Place(), _row.command, NoRoomAsync());
        return;
    }
    const auto x = reader.Optional(Arg::Arg2, 0.0f);
    const auto y = reader.Optional(Arg::Arg3, 0.0f);
    const auto directionType =
        reader.Optional(Arg::Arg4, commands::ParseMember<Direction::Type>, Direction::Type::Empty);
    commands::ReleaseAfter(host, _row.Place(), _row.command,
                           ChangeSceneAsync(_commandChangeScene, _scheduler, _stop, *scene, x, y,
                                            directionType, _row.Place()));
}

}  // namespace vt

/*
 * Moves a character to a point in a scene and holds the script for as long as the move lasts.
 * Execute reads the row's cells, fills in defaults and settles the duration, then hands a
 * MoveAsync task to ReleaseAfter. That task publishes the move through the holder and then waits
 * the same duration on the frame scheduler. Commands from one factory share its holder, scheduler
 * and stop token.
 */
#include "adapters/commands/AdvCommandChangePosition.hpp"

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "tasks/Awaiters.hpp"
#include "usecases/ports/commands/CommandChangePosition.hpp"

namespace vt {

using scenario::Arg;

AdvCommandChangePosition::Factory::Factory(
    std::shared_ptr<CommandChangePosition> commandChangePosition, tasks::FrameScheduler& scheduler,
    tasks::CancellationToken stop)
    : _commandChangePosition(std::move(commandChangePosition)),
      _scheduler(scheduler),
      _stop(std::move(stop)) {}

std::unique_ptr<scenario::ICommand> AdvCommandChangePosition::Factory::Create(
    const scenario::Row& row) const {
    return std::make_unique<AdvCommandChangePosition>(row, _commandChangePosition, _scheduler,
                                                      _stop);
}

// The row and the scheduler are kept by reference, so both must outlive the command.
AdvCommandChangePosition::AdvCommandChangePosition(
    const scenario::Row& row, std::shared_ptr<CommandChangePosition> commandChangePosition,
    tasks::FrameScheduler& scheduler, tasks::CancellationToken stop)
    : _row(row),
      _commandChangePosition(std::move(commandChangePosition)),
      _scheduler(scheduler),
      _stop(std::move(stop)) {}

namespace {

// The holder, the token and the cell values are taken by value, so the coroutine frame owns them
// across the wait and needs nothing from the command object. The scheduler is a reference and must
// outlive the task.
tasks::Task<> MoveAsync(std::shared_ptr<CommandChangePosition> holder,
                        tasks::FrameScheduler& scheduler, tasks::CancellationToken stop,
                        CharacterEnum mover, float x, float y, Direction::Type directionType,
                        SceneName sceneName, float duration) {
    // A point below the room's range is refused here, before anything is published.
    const Coordinate coordinate(x, y);
    holder->ChangePosition(mover, coordinate, directionType, sceneName, duration);
    co_await tasks::Delay(scheduler, commands::SecondsToDuration(duration), stop);
}

}  // namespace

void AdvCommandChangePosition::Execute(scenario::ICommandHost& host) {
    const scenario::RowReader reader(_row);
    const auto x = reader.Required<float>(Arg::Arg1);
    const auto y = reader.Required<float>(Arg::Arg2);
    const auto directionType =
        reader.Optional(Arg::Arg3, commands::ParseMember<Direction::Type>, Direction::Type::Empty);
    const auto sceneName =
        reader.Optional(Arg::Arg4, commands::ParseMember<SceneName>, SceneName::Common);
    // The test below is a negated >= rather than a plain <, so a NaN duration, which fails every
    // comparison, is raised to the minimum as well.
    float duration = reader.Optional(Arg::Arg5, 1.0f);
    // A quicker move would not be seen, and skipping makes every move the quickest.
    if (host.IsSkipping() || !(duration >= CommandChangePosition::MinDuration)) {
        duration = CommandChangePosition::MinDuration;
    }
    const auto mover =
        reader.Optional(Arg::Arg6, commands::ParseMember<CharacterEnum>, CharacterEnum::Player);
    commands::ReleaseAfter(host, _row.Place(), _row.command,
                           MoveAsync(_commandChangePosition, _scheduler, _stop, mover, x, y,
                                     directionType, sceneName, duration));
}

}  // namespace vt

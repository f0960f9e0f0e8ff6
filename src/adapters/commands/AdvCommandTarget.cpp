/*
 * Asks the shared holder to move the camera to a character, then waits on the frame loop for as
 * long as the move takes. `Execute` reads the cells, starts `TargetAsync` and hands the running
 * task to `ReleaseAfter`, which frees the script when the task ends. The scheduler is held by
 * reference from factory to command to task, so it must outlive all three.
 */
#include "adapters/commands/AdvCommandTarget.hpp"

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "domain/Enumerations.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "tasks/Awaiters.hpp"
#include "usecases/ports/commands/CommandTarget.hpp"

namespace vt {

using scenario::Arg;

AdvCommandTarget::Factory::Factory(std::shared_ptr<CommandTarget> commandTarget,
                                   tasks::FrameScheduler& scheduler, tasks::CancellationToken stop)
    : _commandTarget(std::move(commandTarget)), _scheduler(scheduler), _stop(std::move(stop)) {}

std::unique_ptr<scenario::ICommand> AdvCommandTarget::Factory::Create(
    const scenario::Row& row) const {
    return std::make_unique<AdvCommandTarget>(row, _commandTarget, _scheduler, _stop);
}

AdvCommandTarget::AdvCommandTarget(const scenario::Row& row,
                                   std::shared_ptr<CommandTarget> commandTarget,
                                   tasks::FrameScheduler& scheduler, tasks::CancellationToken stop)
    : _row(row),
      _commandTarget(std::move(commandTarget)),
      _scheduler(scheduler),
      _stop(std::move(stop)) {}

namespace {

// In skip mode the camera jumps rather than glides.
constexpr float SkippingCameraTime = 0.01f;

// The holder and the token are taken by value because the coroutine runs on after `Execute` has
// returned; its frame then owns what it uses and does not depend on the command object.
tasks::Task<> TargetAsync(std::shared_ptr<CommandTarget> holder, tasks::FrameScheduler& scheduler,
                          tasks::CancellationToken stop, CharacterEnum character,
                          float movingCameraTime) {
    holder->SetTarget(character, movingCameraTime);
    // The wait is derived from the same number the holder was given, so release and arrival fall
    // together. `SecondsToDuration` bounds only the wait: for -2 the holder still gets -2, while
    // the delay is 0.
    co_await tasks::Delay(scheduler, commands::SecondsToDuration(movingCameraTime), stop);
}

}  // namespace

void AdvCommandTarget::Execute(scenario::ICommandHost& host) {
    const scenario::RowReader reader(_row);
    const auto character =
        reader.Optional(Arg::Arg1, commands::ParseMember<CharacterEnum>, CharacterEnum::Player);
    // While skipping, the sixth cell is not read at all. Otherwise a missing cell means a move of
    // one second.
    const float movingCameraTime =
        host.IsSkipping() ? SkippingCameraTime : reader.Optional(Arg::Arg6, 1.0f);
    commands::ReleaseAfter(
        host, _row.Place(), _row.command,
        TargetAsync(_commandTarget, _scheduler, _stop, character, movingCameraTime));
}

}  // namespace vt

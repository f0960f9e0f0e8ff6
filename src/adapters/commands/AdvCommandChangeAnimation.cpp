/*
 * Passes one row's animation request to the shared holder and keeps the script waiting for the
 * animation's length. Execute reads the cells and settles the duration; AnimateAsync makes the
 * request first and then waits, so the figure starts moving before the script is released.
 */
#include "adapters/commands/AdvCommandChangeAnimation.hpp"

#include <optional>

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "domain/Enumerations.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "tasks/Awaiters.hpp"
#include "usecases/ports/commands/CommandChangeAnimation.hpp"

namespace vt {

using scenario::Arg;

AdvCommandChangeAnimation::Factory::Factory(
    std::shared_ptr<CommandChangeAnimation> commandChangeAnimation,
    tasks::FrameScheduler& scheduler, tasks::CancellationToken stop)
    : _commandChangeAnimation(std::move(commandChangeAnimation)),
      _scheduler(scheduler),
      _stop(std::move(stop)) {}

std::unique_ptr<scenario::ICommand> AdvCommandChangeAnimation::Factory::Create(
    const scenario::Row& row) const {
    return std::make_unique<AdvCommandChangeAnimation>(row, _commandChangeAnimation, _scheduler,
                                                       _stop);
}

AdvCommandChangeAnimation::AdvCommandChangeAnimation(
    const scenario::Row& row, std::shared_ptr<CommandChangeAnimation> commandChangeAnimation,
    tasks::FrameScheduler& scheduler, tasks::CancellationToken stop)
    : _row(row),
      _commandChangeAnimation(std::move(commandChangeAnimation)),
      _scheduler(scheduler),
      _stop(std::move(stop)) {}

namespace {

// The holder is shared by value, so it stays alive through the wait even if the command goes
// first.
tasks::Task<> AnimateAsync(std::shared_ptr<CommandChangeAnimation> holder,
                           tasks::FrameScheduler& scheduler, tasks::CancellationToken stop,
                           CharacterEnum person, AnimationType animation, float duration,
                           std::optional<bool> isOn) {
    // This tests whether the cell was given, not its value: a given false still goes to
    // ChangeAnimation and switches the animation off.
    if (isOn) {
        holder->ChangeAnimation(person, animation, duration, *isOn);
    } else {
        holder->TriggerAnimation(person, animation, duration);
    }
    co_await tasks::Delay(scheduler, commands::SecondsToDuration(duration), stop);
}

}  // namespace

void AdvCommandChangeAnimation::Execute(scenario::ICommandHost& host) {
    const scenario::RowReader reader(_row);
    const auto person =
        reader.Optional(Arg::Arg1, commands::ParseMember<CharacterEnum>, CharacterEnum::Player);
    const auto animation = reader.Required(Arg::Arg2, commands::ParseMember<AnimationType>);
    float duration = reader.Optional(Arg::Arg3, 1.0f);
    // Skipping shortens the animation but does not drop it: a row of 2.5 seconds is still
    // requested, with duration 0, so the figure's state matches the script afterwards. A negative
    // cell is treated the same way.
    if (host.IsSkipping() || duration < 0) {
        duration = 0;
    }
    // Present: the animation is switched on or off and lasts; absent: it plays once.
    const auto isOn = reader.OptionalAbsent<bool>(Arg::Arg4);
    // The settled duration serves both the request and the wait, so the two cannot drift apart.
    commands::ReleaseAfter(host, _row.Place(), _row.command,
                           AnimateAsync(_commandChangeAnimation, _scheduler, _stop, person,
                                        animation, duration, isOn));
}

}  // namespace vt

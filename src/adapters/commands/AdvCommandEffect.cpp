/*
 * Applies a list of screen effects and holds the script until their duration has passed. Execute
 * reads three lists and a duration from the row and gives them to an ActivateAsync task, which
 * publishes them in one call and then waits on the frame scheduler. ReleaseAfter ties the script's
 * release to that task.
 */
#include "adapters/commands/AdvCommandEffect.hpp"

#include <string>
#include <vector>

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "domain/Enumerations.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "tasks/Awaiters.hpp"
#include "usecases/ports/commands/CommandEffect.hpp"

namespace vt {

using scenario::Arg;

AdvCommandEffect::Factory::Factory(std::shared_ptr<CommandEffect> commandEffect,
                                   tasks::FrameScheduler& scheduler, tasks::CancellationToken stop)
    : _commandEffect(std::move(commandEffect)), _scheduler(scheduler), _stop(std::move(stop)) {}

std::unique_ptr<scenario::ICommand> AdvCommandEffect::Factory::Create(
    const scenario::Row& row) const {
    return std::make_unique<AdvCommandEffect>(row, _commandEffect, _scheduler, _stop);
}

AdvCommandEffect::AdvCommandEffect(const scenario::Row& row,
                                   std::shared_ptr<CommandEffect> commandEffect,
                                   tasks::FrameScheduler& scheduler, tasks::CancellationToken stop)
    : _row(row),
      _commandEffect(std::move(commandEffect)),
      _scheduler(scheduler),
      _stop(std::move(stop)) {}

namespace {

// The lists are taken by value, so the coroutine frame owns them whatever happens to the command
// that read them.
tasks::Task<> ActivateAsync(std::shared_ptr<CommandEffect> holder, tasks::FrameScheduler& scheduler,
                            tasks::CancellationToken stop, std::vector<ImageEffect> effects,
                            std::vector<float> intensity, std::vector<std::string> option,
                            float duration) {
    // The lists are moved on because nothing reads them after this call; the duration is still
    // needed for the wait.
    holder->Activate(std::move(effects), std::move(intensity), std::move(option), duration);
    // Skipping does not shorten it: the effect must have reached its look.
    co_await tasks::Delay(scheduler, commands::SecondsToDuration(duration), stop);
}

}  // namespace

void AdvCommandEffect::Execute(scenario::ICommandHost& host) {
    const scenario::RowReader reader(_row);
    // Read before the other lists because its length sizes their defaults: two effects with no
    // further cells give the intensities 0.5 and 0.5 and two empty options.
    auto effects = reader.List(Arg::Arg1, commands::ParseMember<ImageEffect>,
                               std::vector<ImageEffect>{ImageEffect::None});
    // One intensity and one option per effect unless the row gives its own
    // lists; their lengths are not compared (the presenter reads what is there).
    auto intensity = reader.List<float>(Arg::Arg2, std::vector<float>(effects.size(), 0.5f));
    auto option = reader.List<std::string>(Arg::Arg3, std::vector<std::string>(effects.size(), ""));
    const float duration = reader.Optional(Arg::Arg6, 0.1f);
    // The effects may be moved away only here, after both defaults above have used their size.
    commands::ReleaseAfter(host, _row.Place(), _row.command,
                           ActivateAsync(_commandEffect, _scheduler, _stop, std::move(effects),
                                         std::move(intensity), std::move(option), duration));
}

}  // namespace vt

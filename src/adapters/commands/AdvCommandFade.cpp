#include "adapters/commands/AdvCommandFade.hpp"

#include <chrono>

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "tasks/Awaiters.hpp"
#include "usecases/ports/commands/CommandFade.hpp"

namespace vt {

using scenario::Arg;

AdvCommandFade::Factory::Factory(std::shared_ptr<CommandFade> commandCommandFade,
                                 tasks::FrameScheduler& scheduler, tasks::CancellationToken stop)
    : _commandCommandFade(std::move(commandCommandFade)),
      _scheduler(scheduler),
      _stop(std::move(stop)) {}

std::unique_ptr<scenario::ICommand> AdvCommandFade::Factory::Create(
    const scenario::Row& row) const {
    return std::make_unique<AdvCommandFade>(row, _commandCommandFade, _scheduler, _stop);
}

AdvCommandFade::AdvCommandFade(const scenario::Row& row,
                               std::shared_ptr<CommandFade> commandCommandFade,
                               tasks::FrameScheduler& scheduler, tasks::CancellationToken stop)
    : _row(row),
      _commandCommandFade(std::move(commandCommandFade)),
      _scheduler(scheduler),
      _stop(std::move(stop)) {}

namespace {

// The fade's wait is one second, in skip mode too: the cover must be complete
// before the script changes what is behind it.
constexpr tasks::Duration FadeTime = std::chrono::seconds(1);

tasks::Task<> FadeAsync(std::shared_ptr<CommandFade> holder, tasks::FrameScheduler& scheduler,
                        tasks::CancellationToken stop, bool out) {
    if (out) {
        holder->FadeOut();
    } else {
        holder->FadeIn();
    }
    co_await tasks::Delay(scheduler, FadeTime, stop);
}

}  // namespace

void AdvCommandFade::Execute(scenario::ICommandHost& host) {
    const scenario::RowReader reader(_row);
    // Only "out", as written, reveals nothing: it fades the stage out; any other
    // text (an empty cell included) fades it in.
    const bool out = reader.Required<std::string>(Arg::Arg1) == "out";
    commands::ReleaseAfter(host, _row.Place(), _row.command,
                           FadeAsync(_commandCommandFade, _scheduler, _stop, out));
}

}  // namespace vt

/*
 * Reads an hour and a minute from the row and passes them to the shared holder as one `GameTime`.
 * Reading and the call both run inside `RunSynchronous`, so a failure in either is logged and
 * `Execute` returns normally.
 */
#include "adapters/commands/AdvCommandSleep.hpp"

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "domain/GameTime.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "usecases/ports/commands/CommandSleep.hpp"

namespace vt {

using scenario::Arg;

AdvCommandSleep::Factory::Factory(std::shared_ptr<CommandSleep> commandSleep)
    : _commandSleep(std::move(commandSleep)) {}

std::unique_ptr<scenario::ICommand> AdvCommandSleep::Factory::Create(
    const scenario::Row& row) const {
    return std::make_unique<AdvCommandSleep>(row, _commandSleep);
}

AdvCommandSleep::AdvCommandSleep(const scenario::Row& row,
                                 std::shared_ptr<CommandSleep> commandSleep)
    : _row(row), _commandSleep(std::move(commandSleep)) {}

void AdvCommandSleep::Execute(scenario::ICommandHost& /*host*/) {
    commands::RunSynchronous(_row, [&] {
        const scenario::RowReader reader(_row);
        // Each cell falls back to 0 by itself: 7 with no second cell gives `GameTime(7, 0)`, and
        // two missing cells give `GameTime(0, 0)`. No range is checked here.
        const auto hour = reader.Optional<std::int32_t>(Arg::Arg1, 0);
        const auto minute = reader.Optional<std::int32_t>(Arg::Arg2, 0);
        _commandSleep->Sleep(GameTime(hour, minute));
    });
}

}  // namespace vt

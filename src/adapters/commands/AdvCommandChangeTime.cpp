/*
 * Sets or advances the game clock from an hour, a minute and a mode held in the row. Execute
 * builds one GameTime and the mode decides whether the holder takes it as a time of day or as an
 * amount to add.
 */
#include "adapters/commands/AdvCommandChangeTime.hpp"

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "domain/GameTime.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "usecases/ports/commands/CommandChangeTime.hpp"

namespace vt {

using scenario::Arg;

AdvCommandChangeTime::Factory::Factory(std::shared_ptr<CommandChangeTime> commandChangeTime)
    : _commandChangeTime(std::move(commandChangeTime)) {}

std::unique_ptr<scenario::ICommand> AdvCommandChangeTime::Factory::Create(
    const scenario::Row& row) const {
    return std::make_unique<AdvCommandChangeTime>(row, _commandChangeTime);
}

AdvCommandChangeTime::AdvCommandChangeTime(const scenario::Row& row,
                                           std::shared_ptr<CommandChangeTime> commandChangeTime)
    : _row(row), _commandChangeTime(std::move(commandChangeTime)) {}

void AdvCommandChangeTime::Execute(scenario::ICommandHost& /*host*/) {
    commands::RunSynchronous(_row, [&] {
        const scenario::RowReader reader(_row);
        const auto hour = reader.Required<std::int32_t>(Arg::Arg2);
        const auto minute = reader.Required<std::int32_t>(Arg::Arg3);
        // Built before the mode is read, so both modes take the same path through the cells and an
        // exception here leaves the clock untouched.
        const GameTime time(hour, minute);
        // Only "SET", as written, sets the clock; any other mode advances it.
        const auto mode = reader.Required<std::string>(Arg::Arg1);
        // With 7 and 30 in the cells, "SET" sets the clock to 7:30, while "set" or "ADD" moves it
        // on by 7 hours 30 minutes.
        if (mode == "SET") {
            _commandChangeTime->SetTime(time);
        } else {
            _commandChangeTime->AddTime(time);
        }
    });
}

}  // namespace vt

/*
 * Asks the holder to serve the meal, inside RunSynchronous.
 */
#include "adapters/commands/AdvCommandEat.hpp"

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "usecases/ports/commands/CommandEat.hpp"

namespace vt {

using scenario::Arg;

AdvCommandEat::Factory::Factory(std::shared_ptr<CommandEat> commandEat)
    : _commandEat(std::move(commandEat)) {}

std::unique_ptr<scenario::ICommand> AdvCommandEat::Factory::Create(const scenario::Row& row) const {
    return std::make_unique<AdvCommandEat>(row, _commandEat);
}

AdvCommandEat::AdvCommandEat(const scenario::Row& row, std::shared_ptr<CommandEat> commandEat)
    : _row(row), _commandEat(std::move(commandEat)) {}

void AdvCommandEat::Execute(scenario::ICommandHost& /*host*/) {
    // No cell of the row is read here; the row is only handed to RunSynchronous. The lambda
    // captures by reference, so it relies on the command being alive while it runs.
    commands::RunSynchronous(_row, [&] { _commandEat->Eat(); });
}

}  // namespace vt

/*
 * Adds the character named in the row to the candidates for the ending. Execute reads a single
 * optional cell and passes the result to the holder inside RunSynchronous.
 */
#include "adapters/commands/AdvCommandEndingSelect.hpp"

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "usecases/ports/commands/CommandEndingSelect.hpp"

namespace vt {

using scenario::Arg;

AdvCommandEndingSelect::Factory::Factory(std::shared_ptr<CommandEndingSelect> commandEndingSelect)
    : _commandEndingSelect(std::move(commandEndingSelect)) {}

std::unique_ptr<scenario::ICommand> AdvCommandEndingSelect::Factory::Create(
    const scenario::Row& row) const {
    return std::make_unique<AdvCommandEndingSelect>(row, _commandEndingSelect);
}

AdvCommandEndingSelect::AdvCommandEndingSelect(
    const scenario::Row& row, std::shared_ptr<CommandEndingSelect> commandEndingSelect)
    : _row(row), _commandEndingSelect(std::move(commandEndingSelect)) {}

// The host is not used: the command needs neither the scenario parameters nor the skip state.
void AdvCommandEndingSelect::Execute(scenario::ICommandHost& /*host*/) {
    commands::RunSynchronous(_row, [&] {
        const scenario::RowReader reader(_row);
        // `Player` (an empty cell) is nobody's ending; the holder publishes nothing for it.
        const auto character =
            reader.Optional(Arg::Arg1, commands::ParseMember<CharacterEnum>, CharacterEnum::Player);
        // Called for `Player` as well, with no early return here, so the rule that nobody is added
        // in that case rests with the holder and must be kept there.
        _commandEndingSelect->AddEndingCharacter(character);
    });
}

}  // namespace vt

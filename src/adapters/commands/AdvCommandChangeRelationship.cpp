/*
 * Changes one character's interest by the signed amount in the row. Execute does all its work
 * inside RunSynchronous, and the sign picks the holder's Up or Down, which each receive a
 * magnitude rather than a signed value.
 */
#include "adapters/commands/AdvCommandChangeRelationship.hpp"

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "domain/Interest.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "usecases/ports/commands/CommandChangeRelationship.hpp"

namespace vt {

using scenario::Arg;

AdvCommandChangeRelationship::Factory::Factory(
    std::shared_ptr<CommandChangeRelationship> commandChangeRelationship)
    : _commandChangeRelationship(std::move(commandChangeRelationship)) {}

std::unique_ptr<scenario::ICommand> AdvCommandChangeRelationship::Factory::Create(
    const scenario::Row& row) const {
    return std::make_unique<AdvCommandChangeRelationship>(row, _commandChangeRelationship);
}

AdvCommandChangeRelationship::AdvCommandChangeRelationship(
    const scenario::Row& row, std::shared_ptr<CommandChangeRelationship> commandChangeRelationship)
    : _row(row), _commandChangeRelationship(std::move(commandChangeRelationship)) {}

void AdvCommandChangeRelationship::Execute(scenario::ICommandHost& /*host*/) {
    commands::RunSynchronous(_row, [&] {
        const scenario::RowReader reader(_row);
        // A name that is no character is a parse error of the row and names the
        // player, as an empty cell does.
        const auto character = reader.Required(Arg::Arg6, commands::ParseMember<CharacterEnum>);
        // Widened to 64 bits before the negation below: -2147483648 has no positive counterpart in
        // 32 bits, but here it becomes 2147483648, which ClampToInt32 then brings back into range.
        const std::int64_t amount = reader.Required<std::int32_t>(Arg::Arg1);
        // An amount of 5 calls Up with 5 and -5 calls Down with 5; zero takes the second branch
        // and calls Down with 0.
        if (amount > 0) {
            _commandChangeRelationship->Up(character, Interest(commands::ClampToInt32(amount)));
        } else {
            _commandChangeRelationship->Down(character, Interest(commands::ClampToInt32(-amount)));
        }
    });
}

}  // namespace vt

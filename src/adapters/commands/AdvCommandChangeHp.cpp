#include "adapters/commands/AdvCommandChangeHp.hpp"

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "domain/Hp.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "usecases/ports/commands/CommandChangeHp.hpp"

namespace vt {

using scenario::Arg;

AdvCommandChangeHp::Factory::Factory(std::shared_ptr<CommandChangeHp> commandChangeHp)
    : _commandChangeHp(std::move(commandChangeHp)) {}

std::unique_ptr<scenario::ICommand> AdvCommandChangeHp::Factory::Create(
    const scenario::Row& row) const {
    return std::make_unique<AdvCommandChangeHp>(row, _commandChangeHp);
}

AdvCommandChangeHp::AdvCommandChangeHp(const scenario::Row& row,
                                       std::shared_ptr<CommandChangeHp> commandChangeHp)
    : _row(row), _commandChangeHp(std::move(commandChangeHp)) {}

void AdvCommandChangeHp::Execute(scenario::ICommandHost& host) {
    commands::RunSynchronous(_row, [&] {
        const scenario::RowReader reader(_row);
        const auto text = reader.Required<std::string>(Arg::Arg1);
        // A plain number is taken as written; anything else is an expression over
        // the parameters ("hp_bonus * 2"). An empty cell has been logged as a
        // parse error and changes HP by nothing.
        std::int64_t value = 0;
        if (const auto plain = commands::ParsePlainInteger(text)) {
            value = *plain;
        } else if (!text.empty()) {
            value = host.EvaluateInt(text);
        }
        // The direction is stored before the size is published: the reaction
        // reads it when the size arrives.
        const HpStatus status = value < 0 ? HpStatus::Down : HpStatus::Up;
        _commandChangeHp->ChangeHp(status, Hp(commands::ClampToInt32(commands::Magnitude(value))));
    });
}

}  // namespace vt

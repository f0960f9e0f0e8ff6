/*
 * Starts the weather advert or sets the weather of a day named relative to the game's current
 * date. Execute tries the advert first, since it needs no other cell; otherwise it reads a weather
 * type and a day word, resolves the day against the "date" parameter of the host and publishes
 * both through the holder.
 */
#include "adapters/commands/AdvCommandChangeWeather.hpp"

#include <stdexcept>

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "domain/GameDate.hpp"
#include "domain/Weather.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/ParameterTable.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "usecases/ports/commands/CommandChangeWeather.hpp"

namespace vt {

using scenario::Arg;

AdvCommandChangeWeather::Factory::Factory(
    std::shared_ptr<CommandChangeWeather> commandChangeWeather)
    : _commandChangeWeather(std::move(commandChangeWeather)) {}

std::unique_ptr<scenario::ICommand> AdvCommandChangeWeather::Factory::Create(
    const scenario::Row& row) const {
    return std::make_unique<AdvCommandChangeWeather>(row, _commandChangeWeather);
}

AdvCommandChangeWeather::AdvCommandChangeWeather(
    const scenario::Row& row, std::shared_ptr<CommandChangeWeather> commandChangeWeather)
    : _row(row), _commandChangeWeather(std::move(commandChangeWeather)) {}

void AdvCommandChangeWeather::Execute(scenario::ICommandHost& host) {
    commands::RunSynchronous(_row, [&] {
        const scenario::RowReader reader(_row);
        // Compared as optionals, so a cell without text is simply unequal and falls through to the
        // required read below. "Ad" has to be caught before that read, which parses the cell as a
        // weather type.
        if (reader.TryText(Arg::Arg1) == std::optional<std::string>("Ad")) {
            _commandChangeWeather->PlayAd();
            return;
        }
        const auto type = reader.Required(Arg::Arg1, commands::ParseMember<Weather::Type>);
        const auto day = reader.Required<std::string>(Arg::Arg2);
        // "date" is the month the game pushed last, so the script names today
        // or tomorrow rather than a month of its own.
        const GameDate today(host.Params().Get<std::int32_t>("date"));
        GameDate date;
        if (day == "Today") {
            date = today;
        } else if (day == "Tomorrow") {
            date = today + GameDate(0);
        } else {
            // The day words are matched exactly, so "today" ends here too. Throwing before
            // SetWeather means that a row with a bad day publishes nothing.
            throw std::out_of_range("Arg2 must be \"Today\" or \"Tomorrow\", not \"" + day + "\"");
        }
        _commandChangeWeather->SetWeather(Weather(type), date);
    });
}

}  // namespace vt

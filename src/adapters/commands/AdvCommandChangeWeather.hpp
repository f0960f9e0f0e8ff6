#pragma once
// The scenario command "Weather": sets today's or tomorrow's weather, or starts the weather advert.
//
// It publishes at once and never touches the custom input trigger, so a
// script never waits for it. The nested `Factory` makes one command per script row, with
// the holder shared by the rules injected.

#include <memory>

#include "scenario/ICommand.hpp"

namespace vt {

class CommandChangeWeather;

namespace scenario {
struct Row;
}

class AdvCommandChangeWeather final : public scenario::ICommand {
public:
    class Factory {
    public:
        explicit Factory(std::shared_ptr<CommandChangeWeather> commandChangeWeather);
        std::unique_ptr<scenario::ICommand> Create(const scenario::Row& row) const;

    private:
        std::shared_ptr<CommandChangeWeather> _commandChangeWeather;
    };

    // The row outlives the command (the scenario book holds both).
    AdvCommandChangeWeather(const scenario::Row& row,
                            std::shared_ptr<CommandChangeWeather> commandChangeWeather);
    void Execute(scenario::ICommandHost& host) override;

private:
    const scenario::Row& _row;
    std::shared_ptr<CommandChangeWeather> _commandChangeWeather;
};

}  // namespace vt

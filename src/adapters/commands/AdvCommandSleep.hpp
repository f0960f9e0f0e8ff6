#pragma once
// The scenario command "Sleep": sends the player to sleep for a time.
//
// It publishes at once and never touches the custom input trigger, so a
// script never waits for it. The nested `Factory` makes one command per script row, with
// the holder shared by the rules injected.

#include <memory>

#include "scenario/ICommand.hpp"

namespace vt {

class CommandSleep;

namespace scenario {
struct Row;
}

class AdvCommandSleep final : public scenario::ICommand {
public:
    class Factory {
    public:
        explicit Factory(std::shared_ptr<CommandSleep> commandSleep);
        std::unique_ptr<scenario::ICommand> Create(const scenario::Row& row) const;

    private:
        std::shared_ptr<CommandSleep> _commandSleep;
    };

    // The row outlives the command (the scenario book holds both).
    AdvCommandSleep(const scenario::Row& row, std::shared_ptr<CommandSleep> commandSleep);
    void Execute(scenario::ICommandHost& host) override;

private:
    const scenario::Row& _row;
    std::shared_ptr<CommandSleep> _commandSleep;
};

}  // namespace vt

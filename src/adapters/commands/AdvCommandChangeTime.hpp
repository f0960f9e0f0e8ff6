#pragma once
// The scenario command "Time": sets the game clock, or advances it.
//
// It publishes at once and never touches the custom input trigger, so a
// script never waits for it. The nested `Factory` makes one command per script row, with
// the holder shared by the rules injected.

#include <memory>

#include "scenario/ICommand.hpp"

namespace vt {

class CommandChangeTime;

namespace scenario {
struct Row;
}

class AdvCommandChangeTime final : public scenario::ICommand {
public:
    class Factory {
    public:
        explicit Factory(std::shared_ptr<CommandChangeTime> commandChangeTime);
        std::unique_ptr<scenario::ICommand> Create(const scenario::Row& row) const;

    private:
        std::shared_ptr<CommandChangeTime> _commandChangeTime;
    };

    // The row outlives the command (the scenario book holds both).
    AdvCommandChangeTime(const scenario::Row& row,
                         std::shared_ptr<CommandChangeTime> commandChangeTime);
    void Execute(scenario::ICommandHost& host) override;

private:
    const scenario::Row& _row;
    std::shared_ptr<CommandChangeTime> _commandChangeTime;
};

}  // namespace vt

#pragma once
// The scenario command "_hp": raises or lowers the player's HP by an integer or an integer
// expression over the scenario parameters.
//
// It publishes at once and never touches the custom input trigger, so a
// script never waits for it. The nested `Factory` makes one command per script row, with
// the holder shared by the rules injected.

#include <memory>

#include "scenario/ICommand.hpp"

namespace vt {

class CommandChangeHp;

namespace scenario {
struct Row;
}

class AdvCommandChangeHp final : public scenario::ICommand {
public:
    class Factory {
    public:
        explicit Factory(std::shared_ptr<CommandChangeHp> commandChangeHp);
        std::unique_ptr<scenario::ICommand> Create(const scenario::Row& row) const;

    private:
        std::shared_ptr<CommandChangeHp> _commandChangeHp;
    };

    // The row outlives the command (the scenario book holds both).
    AdvCommandChangeHp(const scenario::Row& row, std::shared_ptr<CommandChangeHp> commandChangeHp);
    void Execute(scenario::ICommandHost& host) override;

private:
    const scenario::Row& _row;
    std::shared_ptr<CommandChangeHp> _commandChangeHp;
};

}  // namespace vt

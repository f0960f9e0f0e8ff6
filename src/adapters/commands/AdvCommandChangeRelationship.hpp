#pragma once
// The scenario command "_interest": raises or lowers a character's interest.
//
// It publishes at once and never touches the custom input trigger, so a
// script never waits for it. The nested `Factory` makes one command per script row, with
// the holder shared by the rules injected.

#include <memory>

#include "scenario/ICommand.hpp"

namespace vt {

class CommandChangeRelationship;

namespace scenario {
struct Row;
}

class AdvCommandChangeRelationship final : public scenario::ICommand {
public:
    class Factory {
    public:
        explicit Factory(std::shared_ptr<CommandChangeRelationship> commandChangeRelationship);
        std::unique_ptr<scenario::ICommand> Create(const scenario::Row& row) const;

    private:
        std::shared_ptr<CommandChangeRelationship> _commandChangeRelationship;
    };

    // The row outlives the command (the scenario book holds both).
    AdvCommandChangeRelationship(
        const scenario::Row& row,
        std::shared_ptr<CommandChangeRelationship> commandChangeRelationship);
    void Execute(scenario::ICommandHost& host) override;

private:
    const scenario::Row& _row;
    std::shared_ptr<CommandChangeRelationship> _commandChangeRelationship;
};

}  // namespace vt

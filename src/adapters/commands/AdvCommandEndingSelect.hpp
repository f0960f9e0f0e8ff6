#pragma once
// The scenario command "_endingSelect": makes a character a candidate for the ending.
//
// It publishes at once and never touches the custom input trigger, so a
// script never waits for it. The nested `Factory` makes one command per script row, with
// the holder shared by the rules injected.

#include <memory>

#include "scenario/ICommand.hpp"

namespace vt {

class CommandEndingSelect;

namespace scenario {
struct Row;
}

class AdvCommandEndingSelect final : public scenario::ICommand {
public:
    class Factory {
    public:
        explicit Factory(std::shared_ptr<CommandEndingSelect> commandEndingSelect);
        std::unique_ptr<scenario::ICommand> Create(const scenario::Row& row) const;

    private:
        std::shared_ptr<CommandEndingSelect> _commandEndingSelect;
    };

    // The row outlives the command (the scenario book holds both).
    AdvCommandEndingSelect(const scenario::Row& row,
                           std::shared_ptr<CommandEndingSelect> commandEndingSelect);
    void Execute(scenario::ICommandHost& host) override;

private:
    const scenario::Row& _row;
    std::shared_ptr<CommandEndingSelect> _commandEndingSelect;
};

}  // namespace vt

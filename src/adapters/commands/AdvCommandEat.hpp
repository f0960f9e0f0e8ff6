#pragma once
// The scenario command "Eat": serves the player a meal.
//
// It publishes at once and never touches the custom input trigger, so a
// script never waits for it. The nested `Factory` makes one command per script row, with
// the holder shared by the rules injected.

#include <memory>

#include "scenario/ICommand.hpp"

namespace vt {

class CommandEat;

namespace scenario {
struct Row;
}

class AdvCommandEat final : public scenario::ICommand {
public:
    class Factory {
    public:
        explicit Factory(std::shared_ptr<CommandEat> commandEat);
        std::unique_ptr<scenario::ICommand> Create(const scenario::Row& row) const;

    private:
        std::shared_ptr<CommandEat> _commandEat;
    };

    // The row outlives the command (the scenario book holds both).
    AdvCommandEat(const scenario::Row& row, std::shared_ptr<CommandEat> commandEat);
    void Execute(scenario::ICommandHost& host) override;

private:
    const scenario::Row& _row;
    std::shared_ptr<CommandEat> _commandEat;
};

}  // namespace vt

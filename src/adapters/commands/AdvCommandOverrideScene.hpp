#pragma once
// The scenario command "OverrideScene": forces a character into a scene until an expiry.
//
// It publishes at once and never touches the custom input trigger, so a
// script never waits for it. The nested `Factory` makes one command per script row, with
// the holder shared by the rules injected.

#include <memory>

#include "scenario/ICommand.hpp"

namespace vt {

class CommandOverrideScene;

namespace scenario {
struct Row;
}

class AdvCommandOverrideScene final : public scenario::ICommand {
public:
    class Factory {
    public:
        explicit Factory(std::shared_ptr<CommandOverrideScene> commandOverrideScene);
        std::unique_ptr<scenario::ICommand> Create(const scenario::Row& row) const;

    private:
        std::shared_ptr<CommandOverrideScene> _commandOverrideScene;
    };

    // The row outlives the command (the scenario book holds both).
    AdvCommandOverrideScene(const scenario::Row& row,
                            std::shared_ptr<CommandOverrideScene> commandOverrideScene);
    void Execute(scenario::ICommandHost& host) override;

private:
    const scenario::Row& _row;
    std::shared_ptr<CommandOverrideScene> _commandOverrideScene;
};

}  // namespace vt

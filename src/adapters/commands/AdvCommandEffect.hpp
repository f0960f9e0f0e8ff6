#pragma once
// The scenario command "_effect": applies screen effects over a duration and releases the script
// after it.
//
// It returns to the engine at once; its step runs on the frame loop and
// ends by setting the custom input trigger, so the chapter puts `WaitCustom`
// on the next row. The nested `Factory` makes one command per script row, with
// the holder shared by the rules injected.

#include <memory>

#include "scenario/ICommand.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {

class CommandEffect;

namespace scenario {
struct Row;
}

class AdvCommandEffect final : public scenario::ICommand {
public:
    class Factory {
    public:
        explicit Factory(std::shared_ptr<CommandEffect> commandEffect,
                         tasks::FrameScheduler& scheduler);
        std::unique_ptr<scenario::ICommand> Create(const scenario::Row& row) const;

    private:
        std::shared_ptr<CommandEffect> _commandEffect;
        tasks::FrameScheduler& _scheduler;
    };

    // The row outlives the command (the scenario book holds both).
    AdvCommandEffect(const scenario::Row& row, std::shared_ptr<CommandEffect> commandEffect,
                     tasks::FrameScheduler& scheduler);
    void Execute(scenario::ICommandHost& host) override;

private:
    const scenario::Row& _row;
    std::shared_ptr<CommandEffect> _commandEffect;
    tasks::FrameScheduler& _scheduler;
};

}  // namespace vt

#pragma once
// The scenario command "_animation": switches a figure's animation on or off, or plays it once, and
// releases the script after the animation's duration.
//
// It returns to the engine at once; its step runs on the frame loop and
// ends by setting the custom input trigger, so the chapter puts `WaitCustom`
// on the next row. The nested `Factory` makes one command per script row, with
// the holder shared by the rules injected.

#include <memory>

#include "scenario/ICommand.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {

class CommandChangeAnimation;

namespace scenario {
struct Row;
}

class AdvCommandChangeAnimation final : public scenario::ICommand {
public:
    class Factory {
    public:
        explicit Factory(std::shared_ptr<CommandChangeAnimation> commandChangeAnimation,
                         tasks::FrameScheduler& scheduler);
        std::unique_ptr<scenario::ICommand> Create(const scenario::Row& row) const;

    private:
        std::shared_ptr<CommandChangeAnimation> _commandChangeAnimation;
        tasks::FrameScheduler& _scheduler;
    };

    // The row outlives the command (the scenario book holds both).
    AdvCommandChangeAnimation(const scenario::Row& row,
                              std::shared_ptr<CommandChangeAnimation> commandChangeAnimation,
                              tasks::FrameScheduler& scheduler);
    void Execute(scenario::ICommandHost& host) override;

private:
    const scenario::Row& _row;
    std::shared_ptr<CommandChangeAnimation> _commandChangeAnimation;
    tasks::FrameScheduler& _scheduler;
};

}  // namespace vt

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
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {

class CommandChangeAnimation;

namespace scenario {
struct Row;
}

class AdvCommandChangeAnimation final : public scenario::ICommand {
public:
    // `stop` is the run's shutdown token: cancelling it ends the command's wait
    // (and releases the script) before the frame loop goes.
    class Factory {
    public:
        explicit Factory(std::shared_ptr<CommandChangeAnimation> commandChangeAnimation,
                         tasks::FrameScheduler& scheduler, tasks::CancellationToken stop = {});
        std::unique_ptr<scenario::ICommand> Create(const scenario::Row& row) const;

    private:
        std::shared_ptr<CommandChangeAnimation> _commandChangeAnimation;
        tasks::FrameScheduler& _scheduler;
        tasks::CancellationToken _stop;
    };

    // The row outlives the command (the scenario book holds both).
    AdvCommandChangeAnimation(const scenario::Row& row,
                              std::shared_ptr<CommandChangeAnimation> commandChangeAnimation,
                              tasks::FrameScheduler& scheduler, tasks::CancellationToken stop = {});
    void Execute(scenario::ICommandHost& host) override;

private:
    const scenario::Row& _row;
    std::shared_ptr<CommandChangeAnimation> _commandChangeAnimation;
    tasks::FrameScheduler& _scheduler;
    tasks::CancellationToken _stop;
};

}  // namespace vt

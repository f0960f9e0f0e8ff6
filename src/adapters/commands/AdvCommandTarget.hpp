#pragma once
// The scenario command "_target": points the event camera at a character and releases the script
// when the camera has arrived.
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

class CommandTarget;

namespace scenario {
struct Row;
}

class AdvCommandTarget final : public scenario::ICommand {
public:
    // `stop` is the run's shutdown token: cancelling it ends the command's wait
    // (and releases the script) before the frame loop goes.
    class Factory {
    public:
        explicit Factory(std::shared_ptr<CommandTarget> commandTarget,
                         tasks::FrameScheduler& scheduler, tasks::CancellationToken stop = {});
        std::unique_ptr<scenario::ICommand> Create(const scenario::Row& row) const;

    private:
        std::shared_ptr<CommandTarget> _commandTarget;
        tasks::FrameScheduler& _scheduler;
        tasks::CancellationToken _stop;
    };

    // The row outlives the command (the scenario book holds both).
    AdvCommandTarget(const scenario::Row& row, std::shared_ptr<CommandTarget> commandTarget,
                     tasks::FrameScheduler& scheduler, tasks::CancellationToken stop = {});
    void Execute(scenario::ICommandHost& host) override;

private:
    const scenario::Row& _row;
    std::shared_ptr<CommandTarget> _commandTarget;
    tasks::FrameScheduler& _scheduler;
    tasks::CancellationToken _stop;
};

}  // namespace vt

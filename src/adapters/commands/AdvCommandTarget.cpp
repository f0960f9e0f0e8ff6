#include "adapters/commands/AdvCommandTarget.hpp"

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "domain/Enumerations.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "tasks/Awaiters.hpp"
#include "usecases/ports/commands/CommandTarget.hpp"

namespace vt {

using scenario::Arg;

AdvCommandTarget::Factory::Factory(std::shared_ptr<CommandTarget> commandTarget,
                                   tasks::FrameScheduler& scheduler)
    : _commandTarget(std::move(commandTarget)), _scheduler(scheduler) {}

std::unique_ptr<scenario::ICommand> AdvCommandTarget::Factory::Create(
    const scenario::Row& row) const {
    return std::make_unique<AdvCommandTarget>(row, _commandTarget, _scheduler);
}

AdvCommandTarget::AdvCommandTarget(const scenario::Row& row,
                                   std::shared_ptr<CommandTarget> commandTarget,
                                   tasks::FrameScheduler& scheduler)
    : _row(row), _commandTarget(std::move(commandTarget)), _scheduler(scheduler) {}

namespace {

// In skip mode the camera jumps rather than glides.
constexpr float SkippingCameraTime = 0.01f;

tasks::Task<> TargetAsync(std::shared_ptr<CommandTarget> holder, tasks::FrameScheduler& scheduler,
                          CharacterEnum character, float movingCameraTime) {
    holder->SetTarget(character, movingCameraTime);
    co_await tasks::Delay(scheduler, commands::SecondsToDuration(movingCameraTime));
}

}  // namespace

void AdvCommandTarget::Execute(scenario::ICommandHost& host) {
    const scenario::RowReader reader(_row);
    const auto character =
        reader.Optional(Arg::Arg1, commands::ParseMember<CharacterEnum>, CharacterEnum::Player);
    const float movingCameraTime =
        host.IsSkipping() ? SkippingCameraTime : reader.Optional(Arg::Arg6, 1.0f);
    commands::ReleaseAfter(host, _row.Place(), _row.command,
                           TargetAsync(_commandTarget, _scheduler, character, movingCameraTime));
}

}  // namespace vt

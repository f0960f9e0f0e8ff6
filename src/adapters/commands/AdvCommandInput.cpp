#include "adapters/commands/AdvCommandInput.hpp"

#include <optional>
#include <string>

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "rx/Subscription.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/ParameterTable.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "tasks/Awaiters.hpp"
#include "usecases/ports/commands/CommandInput.hpp"

namespace vt {

using scenario::Arg;

AdvCommandInput::Factory::Factory(std::shared_ptr<CommandInput> commandInput,
                                  tasks::FrameScheduler& scheduler, tasks::CancellationToken stop)
    : _commandInput(std::move(commandInput)), _scheduler(scheduler), _stop(std::move(stop)) {}

std::unique_ptr<scenario::ICommand> AdvCommandInput::Factory::Create(
    const scenario::Row& row) const {
    return std::make_unique<AdvCommandInput>(row, _commandInput, _scheduler, _stop);
}

AdvCommandInput::AdvCommandInput(const scenario::Row& row,
                                 std::shared_ptr<CommandInput> commandInput,
                                 tasks::FrameScheduler& scheduler, tasks::CancellationToken stop)
    : _row(row),
      _commandInput(std::move(commandInput)),
      _scheduler(scheduler),
      _stop(std::move(stop)) {}

namespace {

tasks::Task<> AskForTextAsync(std::shared_ptr<CommandInput> holder,
                              tasks::FrameScheduler& scheduler, tasks::CancellationToken stop,
                              scenario::ICommandHost& host, std::string target,
                              std::string placeholder) {
    // The answer is the next text set after the question: the property hands
    // its current text to a new subscriber first, and that is no answer.
    std::optional<std::string> answer;
    bool replayed = false;
    rx::Subscription subscription = holder->InputValueReactiveProperty().Subscribe(
        [&](const std::optional<std::string>& value) {
            if (replayed && value && !answer) {
                answer = *value;
            }
            replayed = true;
        });
    replayed = true;
    holder->ShowInputField(target, std::move(placeholder));
    // Taken up in the update step rather than inside the dialog's delivery, so
    // that the reset below does not publish into the middle of that delivery.
    while (!answer) {
        co_await tasks::NextFrame(scheduler, stop);
    }
    subscription.Dispose();
    host.Params().Set<std::string>(target, *answer);
    holder->ResetValue(AdvCommandInput::DefaultValue);
}

}  // namespace

void AdvCommandInput::Execute(scenario::ICommandHost& host) {
    const scenario::RowReader reader(_row);
    auto target = reader.Optional(Arg::Arg1, "tmp_string_01");
    auto placeholder = reader.Optional(Arg::Arg2, "");
    // A placeholder that names a text parameter shows that parameter's value.
    if (!placeholder.empty()) {
        if (auto named = host.Params().TryGet<std::string>(placeholder)) {
            placeholder = std::move(*named);
        }
    }
    commands::ReleaseAfter(host, _row.Place(), _row.command,
                           AskForTextAsync(_commandInput, _scheduler, _stop, host,
                                           std::move(target), std::move(placeholder)));
}

}  // namespace vt

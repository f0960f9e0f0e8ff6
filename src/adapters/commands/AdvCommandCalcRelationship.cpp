/*
 * Asks the relationship rules which character holds a given rank of interest and stores the
 * answer's name in the script parameter "character". Execute reads the row and starts AskAsync,
 * which publishes the question, polls the shared holder once a frame and gives up after the limit.
 * The script is released when that task ends, with or without an answer.
 */
#include "adapters/commands/AdvCommandCalcRelationship.hpp"

#include <chrono>
#include <string>
#include <vector>

#include "adapters/commands/CommandCells.hpp"
#include "adapters/commands/CommandFlow.hpp"
#include "domain/EnumTraits.hpp"
#include "log/Log.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/ParameterTable.hpp"
#include "scenario/Row.hpp"
#include "scenario/RowReader.hpp"
#include "tasks/Awaiters.hpp"
#include "usecases/ports/commands/CommandCalcRelationship.hpp"

namespace vt {

using scenario::Arg;

AdvCommandCalcRelationship::Factory::Factory(
    std::shared_ptr<CommandCalcRelationship> commandCalcRelationship,
    tasks::FrameScheduler& scheduler, tasks::CancellationToken stop)
    : _commandCalcRelationship(std::move(commandCalcRelationship)),
      _scheduler(scheduler),
      _stop(std::move(stop)) {}

std::unique_ptr<scenario::ICommand> AdvCommandCalcRelationship::Factory::Create(
    const scenario::Row& row) const {
    return std::make_unique<AdvCommandCalcRelationship>(row, _commandCalcRelationship, _scheduler,
                                                        _stop);
}

AdvCommandCalcRelationship::AdvCommandCalcRelationship(
    const scenario::Row& row, std::shared_ptr<CommandCalcRelationship> commandCalcRelationship,
    tasks::FrameScheduler& scheduler, tasks::CancellationToken stop)
    : _row(row),
      _commandCalcRelationship(std::move(commandCalcRelationship)),
      _scheduler(scheduler),
      _stop(std::move(stop)) {}

namespace {

// The relationship rules answer while the question is published; an answer
// that has not come within this time will not come (no rules are listening, or
// no character qualifies), and the script goes on without one.
constexpr tasks::Duration AnswerLimit = std::chrono::seconds(1);

// The holder, targets and place are taken by value because the task outlasts the call that starts
// it. The scheduler and host are references and must stay alive until it ends.
tasks::Task<> AskAsync(std::shared_ptr<CommandCalcRelationship> holder,
                       tasks::FrameScheduler& scheduler, tasks::CancellationToken stop,
                       scenario::ICommandHost& host, std::vector<CharacterEnum> targets,
                       std::int32_t rank, std::string place) {
    holder->Ask(std::move(targets), rank);
    const auto deadline = scheduler.Time() + AnswerLimit;
    // Player stands for "no answer yet". An answer given during Ask skips the loop, so no frame is
    // spent waiting.
    while (holder->Character() == CharacterEnum::Player) {
        if (scheduler.Time() >= deadline) {
            // The rank is widened before 1 is added back, so the largest 32-bit rank does not
            // overflow in the message.
            log::Warning("{}: no character is at rank {} of interest; \"character\" is unchanged",
                         place, static_cast<std::int64_t>(rank) + 1);
            co_return;
        }
        co_await tasks::NextFrame(scheduler, stop);
    }
    host.Params().Set<std::string>("character", EnumName(holder->Character()));
}

}  // namespace

void AdvCommandCalcRelationship::Execute(scenario::ICommandHost& host) {
    const scenario::RowReader reader(_row);
    auto targets =
        reader.List(Arg::Arg1, commands::ParseMember<CharacterEnum>, commands::EveryCharacter());
    // The script counts ranks from 1, the rules from 0.
    const std::int64_t rank = reader.Optional<std::int32_t>(Arg::Arg2, 1);
    // Rank 1 in the script becomes 0 here. The subtraction is done in 64 bits and then clamped, so
    // the lowest 32-bit value stays at that limit instead of wrapping.
    commands::ReleaseAfter(
        host, _row.Place(), _row.command,
        AskAsync(_commandCalcRelationship, _scheduler, _stop, host, std::move(targets),
                 commands::ClampToInt32(rank - 1), _row.Place()));
}

}  // namespace vt

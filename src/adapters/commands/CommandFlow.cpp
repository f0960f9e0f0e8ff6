/*
 * Contains the failures of both kinds of command in one logging routine. Synchronous bodies reach
 * it through `LogCommandFailure`, asynchronous steps through a detached coroutine that then sets
 * the trigger.
 */
#include "adapters/commands/CommandFlow.hpp"

#include <stdexcept>

#include "tasks/TaskExceptions.hpp"

namespace vt::commands {

namespace {

void LogFailure(const std::string& place, const std::string& id, std::exception_ptr error) {
    try {
        // Rethrowing is how the stored exception's type is recovered. The first matching handler
        // wins, so cancellation is tested before the general case and logged as information, not
        // as an error.
        std::rethrow_exception(std::move(error));
    } catch (const tasks::OperationCanceledException&) {
        log::Info("{}: the command \"{}\" was cancelled", place, id);
    } catch (const std::exception& failure) {
        log::Error("{}: the command \"{}\" failed: {}", place, id, failure.what());
    } catch (...) {
        log::Error("{}: the command \"{}\" failed with an exception of unknown type", place, id);
    }
}

// The texts and the step are taken by value because this coroutine outlives the call that started
// it; the host is only referenced.
tasks::Task<> ReleaseAfterAsync(scenario::ICommandHost& host, std::string place, std::string id,
                                tasks::Task<> step) {
    try {
        co_await step;
    } catch (...) {
        LogFailure(place, id, std::current_exception());
    }
    // Placed after the handler so that success, failure and cancellation all arrive here.
    host.SetCustomInputTrigger();
}

}  // namespace

void LogCommandFailure(const scenario::Row& row, std::exception_ptr error) {
    LogFailure(row.Place(), row.command, std::move(error));
}

void ReleaseAfter(scenario::ICommandHost& host, std::string place, std::string id,
                  tasks::Task<> step) {
    ReleaseAfterAsync(host, std::move(place), std::move(id), std::move(step)).Forget();
}

}  // namespace vt::commands

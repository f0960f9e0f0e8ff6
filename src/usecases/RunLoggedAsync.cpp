/*
 * Turns every ending of the awaited flow into a normal return, with the log as the only trace of a
 * failure.
 */
#include "usecases/RunLoggedAsync.hpp"

#include <exception>

#include "log/Log.hpp"
#include "tasks/TaskExceptions.hpp"

namespace vt {

tasks::Task<> RunLoggedAsync(std::shared_ptr<const void> owner, tasks::Task<> flow,
                             std::string what) {
    try {
        co_await flow;
    } catch (const tasks::OperationCanceledException&) {
        log::Info("{} was cancelled", what);
    } catch (const std::exception& error) {
        log::Error("{} failed: {}", what, error.what());
    } catch (...) {
        log::Error("{} failed with an exception of unknown type", what);
    }
    // Released here, not whenever the finished coroutine's frame is destroyed.
    owner.reset();
}

}  // namespace vt

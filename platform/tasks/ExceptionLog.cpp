/*
 * Rethrows a stored exception so that catch clauses can sort it by type, either to pick the log
 * level or to tell a cancellation from a failure.
 */
#include "ExceptionLog.hpp"

#include "log/Log.hpp"
#include "tasks/TaskExceptions.hpp"

namespace vt::tasks::detail {

void LogException(const std::exception_ptr& error, std::string_view where) noexcept {
    if (!error) {
        return;
    }
    // The inner handlers do not catch what a log call throws from within one of them; without this
    // outer try it would leave a noexcept function and terminate the program.
    try {
        try {
            std::rethrow_exception(error);
        } catch (const OperationCanceledException&) {
            vt::log::Info("{} was cancelled", where);
        } catch (const std::exception& failure) {
            vt::log::Error("{} failed: {}", where, failure.what());
        } catch (...) {
            vt::log::Error("{} failed with an exception of unknown type", where);
        }
    } catch (...) {
        // Logging itself failed (out of memory); nothing more can be done here.
    }
}

bool IsCancellation(const std::exception_ptr& error) noexcept {
    if (!error) {
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace vt::tasks::detail

#pragma once
// How the game's scenario commands end, whatever their reaction does.
//
// A command only publishes a request; the reaction belongs to the rules of
// some scene and may fail. A synchronous command whose reaction (or its own
// reading) fails logs the error with the row's place and returns normally, so
// the play goes on at the next row. An asynchronous command runs its step (the
// publish, then its wait) as a flow of its own on the frame loop and, when the
// step ends in any way, sets the scenario engine's custom input trigger: a
// failed command logs and still releases the `WaitCustom` after it, so no
// script waits for ever behind it.

#include <exception>
#include <string>
#include <utility>

#include "log/Log.hpp"
#include "scenario/ICommandHost.hpp"
#include "scenario/Row.hpp"
#include "tasks/Task.hpp"

namespace vt::commands {

// Logs what escaped a command of the row.
void LogCommandFailure(const scenario::Row& row, std::exception_ptr error);

// Runs a synchronous command's body; what it throws is logged, not passed on.
template <typename Body>
void RunSynchronous(const scenario::Row& row, Body&& body) {
    try {
        std::forward<Body>(body)();
    } catch (...) {
        LogCommandFailure(row, std::current_exception());
    }
}

// Awaits the asynchronous command's step, logs a failure, then releases the
// custom wait. `step` is started by the caller (tasks start at once), so its
// publish has happened when this is called. The flow is detached; the host
// (the scenario engine) lives for the whole run.
void ReleaseAfter(scenario::ICommandHost& host, std::string place, std::string id,
                  tasks::Task<> step);

}  // namespace vt::commands

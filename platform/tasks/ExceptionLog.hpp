#pragma once
// Where an exception ends without anyone to hand it to (a detached task, a frame
// callback, a cancellation callback), it is written to the log instead of being
// lost or taking the frame loop down. A cancellation is the normal way for a flow
// to end when its owner goes away, so it is logged as information; anything
// else is an error.

#include <exception>
#include <string_view>

namespace vt::tasks::detail {

// `where` names what failed, e.g. "A detached task". Never throws.
void LogException(const std::exception_ptr& error, std::string_view where) noexcept;

bool IsCancellation(const std::exception_ptr& error) noexcept;

// Runs `work`, logging whatever escapes it.
template <typename F>
void RunLogged(F& work, std::string_view where) noexcept {
    try {
        work();
    } catch (...) {
        LogException(std::current_exception(), where);
    }
}

}  // namespace vt::tasks::detail

#pragma once

// A reaction that runs detached must end cleanly whatever it meets: the rules
// start flows that outlive the handler that started them (a sleep, an ending,
// an event reaction, a menu entry), and what escapes such a flow would otherwise
// be lost in the task's own escape log without saying which flow it was.
// RunLoggedAsync awaits the flow, logs a cancellation as information and any
// failure as an error naming the flow, and keeps `owner` alive until it ends.

#include <memory>
#include <string>

#include "tasks/Task.hpp"

namespace vt {

tasks::Task<> RunLoggedAsync(std::shared_ptr<const void> owner, tasks::Task<> flow,
                             std::string what);

}  // namespace vt

#pragma once
// The wait of a boot prompt's button: it finishes at the next tap of the
// button after the call (earlier taps do not count). A prompt whose scene
// names no button could never be answered; it is logged and the wait finishes
// at once, so the start-up goes on rather than hanging on a broken scene.

#include <string_view>

#include "engine/core/ComponentHandle.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"
#include "ui/widgets/Button.hpp"

namespace vt {

tasks::Task<> WaitNextClickAsync(engine::ComponentHandle<ui::Button> button,
                                 std::string_view prompt, tasks::CancellationToken token);

}  // namespace vt

#pragma once
// Awaited show and hide of the screens' windows and popups. A window's own
// wait fails when another show or hide turns it round midway; a screen that
// waits for its popup must still go on then (a boot step, a save screen's
// close), so these waits complete when the transition they started is turned
// round, and fail only when the caller's token or the window's destruction
// cancels them. A missing window (a scene that names none) completes at once.

#include "engine/core/ComponentHandle.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"

namespace vt::ui {
class UiView;
}

namespace vt {

tasks::Task<> ShowWindowAsync(engine::ComponentHandle<ui::UiView> window, tasks::CancellationToken token);
tasks::Task<> HideWindowAsync(engine::ComponentHandle<ui::UiView> window, tasks::CancellationToken token);

}  // namespace vt

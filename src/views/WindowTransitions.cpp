/*
 * Sends both directions through one coroutine, which starts the view's own show or hide, awaits it
 * and sorts a cancellation by its cause: swallowed or passed on to the caller.
 */
#include "views/WindowTransitions.hpp"

#include <memory>
#include <utility>

#include "tasks/TaskExceptions.hpp"
#include "ui/views/UiView.hpp"

namespace vt {

namespace {

tasks::Task<> TransitionAsync(engine::ComponentHandle<ui::UiView> window, bool show,
                              tasks::CancellationToken token) {
    // Held across the await, so the view can still be asked whether it is alive after a
    // cancellation, even if its other owners let go meanwhile.
    const std::shared_ptr<ui::UiView> view = window.Lock();
    if (!view) {
        co_return;
    }
    try {
        tasks::Task<> transition = show ? view->ShowAsync(token) : view->HideAsync(token);
        co_await transition;
    } catch (const tasks::OperationCanceledException&) {
        // Turned round by a later show or hide: this transition is over.
        if (token.IsCancellationRequested() || !view->IsAlive()) {
            throw;
        }
    }
}

}  // namespace

tasks::Task<> ShowWindowAsync(engine::ComponentHandle<ui::UiView> window, tasks::CancellationToken token) {
    return TransitionAsync(std::move(window), true, std::move(token));
}

tasks::Task<> HideWindowAsync(engine::ComponentHandle<ui::UiView> window, tasks::CancellationToken token) {
    return TransitionAsync(std::move(window), false, std::move(token));
}

}  // namespace vt

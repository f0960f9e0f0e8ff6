/*
 * Turns a view's show and hide calls into awaitable tasks. The public overloads all forward to one
 * coroutine template, which rejects a null pointer, starts the change and then polls the
 * visibility through the scheduler until the target state is reached or the token cancels the
 * wait.
 */
#include "domain/UiViewExtensions.hpp"

#include <stdexcept>
#include <utility>

#include "domain/IUiView.hpp"
#include "tasks/Awaiters.hpp"

namespace vt {

namespace {

template <typename View>
void RequireView(const std::shared_ptr<View>& view) {
    if (!view) {
        throw std::invalid_argument("No view to show or hide");
    }
}

// Both kinds share the shape; the wait is the same for either.
template <typename View>
tasks::Task<> ChangeAsync(tasks::FrameScheduler& scheduler, std::shared_ptr<View> view, bool show,
                          tasks::CancellationToken token) {
    // Runs inside the coroutine body, so the exception for a null view is delivered through the
    // task.
    RequireView(view);
    if (show) {
        view->Show(false);
    } else {
        view->Hide(false);
    }
    // The wait needs this exact state; any other value keeps it polling.
    const VisibilityState target = show ? VisibilityState::Visible : VisibilityState::NotVisible;
    // Capturing view by reference works because the parameter lives in the coroutine frame, which
    // also holds the shared ownership across the suspension.
    co_await tasks::WaitUntil(
        scheduler, [&view, target] { return view->Visibility() == target; }, std::move(token));
}

}  // namespace

tasks::Task<> UiViewExtensions::ShowAsync(tasks::FrameScheduler& scheduler,
                                          std::shared_ptr<IUiView> view,
                                          tasks::CancellationToken token) {
    return ChangeAsync(scheduler, std::move(view), true, std::move(token));
}

tasks::Task<> UiViewExtensions::HideAsync(tasks::FrameScheduler& scheduler,
                                          std::shared_ptr<IUiView> view,
                                          tasks::CancellationToken token) {
    return ChangeAsync(scheduler, std::move(view), false, std::move(token));
}

tasks::Task<> UiViewExtensions::HideAsync(tasks::FrameScheduler& scheduler,
                                          std::shared_ptr<IUiPopup> popup,
                                          tasks::CancellationToken token) {
    return ChangeAsync(scheduler, std::move(popup), false, std::move(token));
}

}  // namespace vt

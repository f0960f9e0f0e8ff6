#pragma once
// Awaitable show and hide of a view or a popup, for the presenters, whose
// operations finish when the view's animation has finished. Each asks the view
// to change with its animation and then tests its state once per frame on the
// frame loop until it has arrived; there is no time-out, the wait lasts as long
// as the view takes. An error thrown by the view ends the operation with it.
//
// The view is held for the length of the wait, so a view whose screen goes away
// meanwhile is still safe to ask; a presenter that is torn down cancels its
// token to stop waiting.

#include <memory>

#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"

namespace vt {

namespace tasks {
class FrameScheduler;
}

class IUiView;
class IUiPopup;

class UiViewExtensions final {
public:
    UiViewExtensions() = delete;

    // Shows the view; finishes at once when it is already visible afterwards,
    // else on the first frame on which it is.
    static tasks::Task<> ShowAsync(tasks::FrameScheduler& scheduler, std::shared_ptr<IUiView> view,
                                   tasks::CancellationToken token = {});
    // Hides the view; finishes at once when it is not visible afterwards, else on
    // the first frame on which it is not.
    static tasks::Task<> HideAsync(tasks::FrameScheduler& scheduler, std::shared_ptr<IUiView> view,
                                   tasks::CancellationToken token = {});
    static tasks::Task<> HideAsync(tasks::FrameScheduler& scheduler,
                                   std::shared_ptr<IUiPopup> popup,
                                   tasks::CancellationToken token = {});
};

}  // namespace vt

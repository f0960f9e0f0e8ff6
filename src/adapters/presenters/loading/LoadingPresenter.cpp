/*
 * Awaits the view's start-up check in a loop and turns its final status into the boolean the
 * start-up rules get.
 */
#include "adapters/presenters/loading/LoadingPresenter.hpp"

#include <stdexcept>
#include <string>

namespace vt {

tasks::Task<bool> LoadingPresenter::InitializeAsync() {
    // The view outlives the call even if the presenter goes first.
    const std::shared_ptr<ILoadingView> view = _loadingView;
    while (true) {
        tasks::Task<LoadingStatus> check = view->InitializeAsync();
        const LoadingStatus status = co_await check;
        switch (status) {
            case LoadingStatus::Retry:
                // Applies to the `while`, not the `switch`, so it skips the throw below, which
                // only a value outside the three cases reaches.
                continue;
            case LoadingStatus::Done:
                co_return false;
            case LoadingStatus::Loading:
                co_return true;
        }
        throw std::out_of_range("Loading view answered an unknown status " +
                                std::to_string(static_cast<int>(status)));
    }
}

}  // namespace vt

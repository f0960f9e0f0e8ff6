#include "support/presenters/FakeLoadingPresenter.hpp"

#include <stdexcept>

namespace vt::fakes {

tasks::Task<bool> FakeLoadingPresenter::InitializeAsync() {
    InitializeAsyncCalls.Record();
    // Each pass asks the view anew, so after a retry it checks the scene count
    // and the connection again; the loop has no limit.
    for (;;) {
        const LoadingStatus status = co_await LoadingViewInitializeCalls.Invoke();
        switch (status) {
            case LoadingStatus::Retry:
                continue;
            case LoadingStatus::Done:
                co_return false;
            case LoadingStatus::Loading:
                co_return true;
        }
        throw std::out_of_range("the loading view answered no loading status: " + EnumName(status));
    }
}

}  // namespace vt::fakes

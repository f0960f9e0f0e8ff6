#pragma once
// A recording fake of the download prompt's confirm button, as the real
// controller behaves: every wait ends at the next tap (`Tap`), none before.

#include "support/FakeCalls.hpp"
#include "usecases/ports/controllers/IDownloadCheckController.hpp"

namespace vt::fakes {

class FakeDownloadCheckController final : public IDownloadCheckController {
public:
    TaskCalls<void> WaitClickAsyncCalls;

    tasks::Task<> WaitClickAsync() override { return WaitClickAsyncCalls.Invoke(); }

    // The player taps confirm: every wait started before ends; a wait started
    // by a resumed flow waits for the next tap.
    void Tap() {
        const std::size_t waiting = WaitClickAsyncCalls.WaitingCount();
        for (std::size_t i = 0; i < waiting; ++i) {
            WaitClickAsyncCalls.Complete();
        }
    }
};

}  // namespace vt::fakes

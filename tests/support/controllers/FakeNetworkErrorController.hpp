#pragma once
// A recording fake of the network-error popup's retry button, as the real
// controller behaves: every wait ends at the next tap (`Tap`), none before.

#include "support/FakeCalls.hpp"
#include "usecases/ports/controllers/INetworkErrorController.hpp"

namespace vt::fakes {

class FakeNetworkErrorController final : public INetworkErrorController {
public:
    TaskCalls<void> WaitClickAsyncCalls;

    tasks::Task<> WaitClickAsync() override { return WaitClickAsyncCalls.Invoke(); }

    // The player taps retry: every wait started before ends; a wait started by
    // a resumed flow waits for the next tap.
    void Tap() {
        const std::size_t waiting = WaitClickAsyncCalls.WaitingCount();
        for (std::size_t i = 0; i < waiting; ++i) {
            WaitClickAsyncCalls.Complete();
        }
    }
};

}  // namespace vt::fakes

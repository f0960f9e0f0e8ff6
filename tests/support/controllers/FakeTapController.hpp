#pragma once
// A recording fake of a popup button that the rules wait for, as the real
// controllers behave: every wait ends at the next tap (`Tap`), none before.
// Serves the network-error popup's retry button and the download prompt's
// confirm button, whose ports have the same shape.

#include "support/FakeCalls.hpp"

namespace vt::fakes {

template <typename Port>
class FakeTapController final : public Port {
public:
    TaskCalls<void> WaitClickAsyncCalls;

    tasks::Task<> WaitClickAsync() override { return WaitClickAsyncCalls.Invoke(); }

    // The player taps: every wait started before ends; a wait started by a
    // resumed flow waits for the next tap.
    void Tap() { WaitClickAsyncCalls.CompleteAll(); }
};

}  // namespace vt::fakes

#pragma once
// Ends a test's flows that still wait on the fakes. A flow keeps its use case
// alive, and the use case keeps the fakes whose tasks the flow awaits, so a
// flow left waiting at the end of a test would be a leak the sanitizer build
// reports. Cancelling the waiting calls lets every flow run to its end.

namespace vt::testing {

template <typename... Calls>
void CancelWaiting(Calls&... calls) {
    // A flow resumed by one cancel may start a call on another fake: go round
    // until nothing waits.
    bool waiting = true;
    while (waiting) {
        waiting = false;
        (
            [&] {
                while (calls.WaitingCount() > 0) {
                    calls.Cancel();
                    waiting = true;
                }
            }(),
            ...);
    }
}

}  // namespace vt::testing

#pragma once
// Work posted from any thread to run on the main thread. The frame scheduler
// drains it at the start of every update phase, so an advert SDK callback or an
// HTTP completion never touches game state off the main thread.

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace vt::tasks {

class MainThreadQueue {
public:
    using Work = std::function<void()>;

    // Safe from any thread.
    void Post(Work work);

    // Runs everything posted before the call, in posting order. Work posted while
    // draining waits for the next drain; work that throws is logged and the rest
    // still runs. Main thread only.
    void Drain();

    bool Empty() const;

private:
    mutable std::mutex _mutex;
    std::vector<Work> _pending;
    std::vector<Work> _running;
    // Lets the frame skip the lock when nothing was posted, the usual case.
    std::atomic<bool> _hasPending{false};
};

}  // namespace vt::tasks

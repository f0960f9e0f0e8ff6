#pragma once
// Work posted from any thread to run on the main thread. The frame scheduler
// drains it at the start of every update phase, so an advert SDK callback or an
// HTTP completion never touches game state off the main thread.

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
    // draining waits for the next drain. Main thread only.
    void Drain();

    bool Empty() const;

private:
    mutable std::mutex _mutex;
    std::vector<Work> _pending;
    std::vector<Work> _running;
};

}  // namespace vt::tasks

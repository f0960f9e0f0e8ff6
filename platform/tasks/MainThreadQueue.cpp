/*
 * Posting appends to one vector under the lock; draining swaps that vector out and runs it
 * unlocked, so work may itself call Post.
 */
#include "MainThreadQueue.hpp"

#include <utility>

#include "tasks/ExceptionLog.hpp"

namespace vt::tasks {

void MainThreadQueue::Post(Work work) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
    _hasPending.store(true, std::memory_order_release);
}

void MainThreadQueue::Drain() {
    if (!_hasPending.load(std::memory_order_acquire) || !_running.empty()) {
        return;  // nothing posted, or called from inside a drain
    }
    {
        std::lock_guard lock(_mutex);
        _running.swap(_pending);
        // Reset under the same lock as the swap, so it cannot erase the flag of a concurrent Post.
        _hasPending.store(false, std::memory_order_relaxed);
    }
    for (Work& work : _running) {
        detail::RunLogged(work, "Main-thread work");
    }
    // Until this clear, a nested Drain returns early.
    _running.clear();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(_mutex);
    return _pending.empty();
}

}  // namespace vt::tasks

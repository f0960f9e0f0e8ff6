#include "MainThreadQueue.hpp"

#include <utility>

namespace vt::tasks {

void MainThreadQueue::Post(Work work) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(_mutex);
        if (_pending.empty()) {
            return;
        }
        _running.swap(_pending);
    }
    for (Work& work : _running) {
        work();
    }
    _running.clear();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(_mutex);
    return _pending.empty();
}

}  // namespace vt::tasks

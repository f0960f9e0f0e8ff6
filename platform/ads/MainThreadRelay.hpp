#pragma once
// Hands the advert SDK's callbacks to the main thread. Every handler made here
// does one thing on the SDK's thread: it posts its work, with copies of the
// arguments, to the frame scheduler's main-thread queue. The work then runs at
// the start of a frame's update phase, where it may touch widgets, streams, the
// scenario engine and the settings store.
//
// The relay belongs to the object whose work it posts and dies with it: work
// that is still queued when the relay is destroyed (or revoked) is dropped, so a
// late callback never reaches a freed presenter. The queue must outlive every
// handler, which holds when the scheduler outlives the SDK.

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "ads/AdTypes.hpp"
#include "tasks/MainThreadQueue.hpp"

namespace vt::ads {

class MainThreadRelay {
public:
    explicit MainThreadRelay(tasks::MainThreadQueue& queue);
    ~MainThreadRelay();
    MainThreadRelay(const MainThreadRelay&) = delete;
    MainThreadRelay& operator=(const MainThreadRelay&) = delete;

    // A handler, safe to call from any thread, that runs `work` on the main thread.
    template <typename... Args>
    std::function<void(Args...)> Post(std::function<void(Args...)> work) const {
        if (!work) {
            return {};
        }
        return [queue = &_queue, alive = std::weak_ptr<const bool>(_alive),
                work = std::move(work)](Args... args) {
            queue->Post([alive, work, values = std::make_tuple(std::decay_t<Args>(args)...)] {
                if (auto live = alive.lock(); live && *live) {
                    std::apply(work, values);
                }
            });
        };
    }

    // Every handler of `events`, posted to the main thread.
    AdEvents Post(AdEvents events) const;

    // Drops the work still queued and every later call of the handlers made so
    // far. Main thread only.
    void Revoke();

private:
    tasks::MainThreadQueue& _queue;
    // Read on the main thread only; the SDK's thread merely copies the pointer.
    std::shared_ptr<bool> _alive;
};

}  // namespace vt::ads

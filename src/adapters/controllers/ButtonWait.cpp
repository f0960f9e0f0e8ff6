/*
 * Turns the next tap of a button into a task that can be awaited and cancelled.
 */
#include "adapters/controllers/ButtonWait.hpp"

#include <string>
#include <utility>

#include "log/Log.hpp"
#include "rx/ToTask.hpp"

namespace vt {

tasks::Task<> WaitNextClickAsync(engine::ComponentHandle<ui::Button> button,
                                 std::string_view prompt, tasks::CancellationToken token) {
    // The shared pointer lives in the coroutine's frame, so the button stays alive for as long as
    // the wait is suspended.
    const std::shared_ptr<ui::Button> pinned = button.Lock();
    if (!pinned) {
        log::Warning("{}: the prompt has no button to tap; it is taken as answered",
                     std::string(prompt));
        co_return;
    }
    co_await rx::FirstAsync(pinned->OnClickObservable(), std::move(token));
}

}  // namespace vt

#pragma once
// The receiving end of a stream: what to do with each item, and optionally what
// to do when the stream completes (it ends for good; operators such as First and
// TakeUntil complete their streams). There is no error channel: an exception
// thrown by an observer reaches the caller of the publishing call unchanged.

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace vt::rx {

template <typename T>
struct Observer {
    std::function<void(const T&)> next;
    std::function<void()> completed;

    void OnNext(const T& value) const {
        if (next) {
            next(value);
        }
    }
    void OnCompleted() const {
        if (completed) {
            completed();
        }
    }
};

namespace detail {

// A handler of a stream's items: takes the item (const T&) or nothing (handy for
// signals). A whole Observer is not one.
template <typename F, typename T>
concept ItemHandlerOf =
    !std::same_as<std::decay_t<F>, Observer<T>> &&
    (std::is_invocable_v<std::decay_t<F>&, const T&> || std::is_invocable_v<std::decay_t<F>&>);

template <typename T, typename F>
std::function<void(const T&)> ItemHandler(F&& handler) {
    using Handler = std::decay_t<F>;
    if constexpr (std::is_invocable_v<Handler&, const T&>) {
        return std::function<void(const T&)>(std::forward<F>(handler));
    } else {
        static_assert(std::is_invocable_v<Handler&>,
                      "a stream handler takes the item (const T&) or nothing");
        return [handler = Handler(std::forward<F>(handler))](const T&) mutable { handler(); };
    }
}

}  // namespace detail

}  // namespace vt::rx

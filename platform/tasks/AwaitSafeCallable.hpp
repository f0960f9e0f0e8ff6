#pragma once
// g++ before 13 destroys a temporary twice when it stands in a co_await
// expression: in `co_await WaitUntil(scheduler, [owner] { ... })` or
// `co_await rx::FirstAsync(stream.Where([owner](const T&) { ... }))` the
// lambda's destructor runs twice. A lambda whose destructor does nothing (it
// captures references, pointers, numbers) comes out unharmed; one that owns
// something (a shared_ptr, a string, a function) may free it twice, and only
// the sanitizer build would say so, far from the cause.
//
// So on those compilers the waits and stream operators of the platform refuse,
// at compile time, a temporary callable that is not trivially destructible.
// Name it first, which the compiler handles correctly:
//
//     const auto ready = [table] { return table->IsReady(); };
//     co_await tasks::WaitUntil(scheduler, ready, token);
//
// Other compilers accept every callable.

#include <type_traits>

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#define VT_AWAIT_DESTROYS_TEMPORARIES_TWICE 1
#else
#define VT_AWAIT_DESTROYS_TEMPORARIES_TWICE 0
#endif

namespace vt::tasks {

// `F` as deduced for a forwarding reference: an lvalue (named) callable, or a
// temporary that owns nothing, or any callable where the compiler is sound.
template <typename F>
concept AwaitSafeCallable = !VT_AWAIT_DESTROYS_TEMPORARIES_TWICE || std::is_lvalue_reference_v<F> ||
                            std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

namespace detail {

// An awaiter that holds a callable says whether that callable owns something.
template <typename A>
concept HoldsOwningCallable = requires {
    requires std::remove_cvref_t<A>::HoldsOwningCallable;
};

}  // namespace detail

// An awaiter that may be passed to a coroutine (AsTask) as a temporary.
template <typename A>
concept AwaitSafeAwaiter = !VT_AWAIT_DESTROYS_TEMPORARIES_TWICE || !detail::HoldsOwningCallable<A>;

}  // namespace vt::tasks

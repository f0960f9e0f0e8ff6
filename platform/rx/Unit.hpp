#pragma once
// The item of a signal: a stream item that carries no value. Pause and resume,
// taps and "something changed" notifications are streams of Unit.

#include <cstddef>
#include <functional>

namespace vt::rx {

struct Unit {
    friend constexpr bool operator==(Unit, Unit) noexcept { return true; }
};

}  // namespace vt::rx

template <>
struct std::hash<vt::rx::Unit> {
    std::size_t operator()(vt::rx::Unit) const noexcept { return 0; }
};

#pragma once
// `ToHashSet` collects a sequence into a hash set under a chosen notion of
// equality, so a caller can ask "is this one of them" in constant time.

#include <functional>
#include <ranges>
#include <unordered_set>
#include <utility>

namespace vt {

// A new hash set of the source's items. `hash` and `equal` together are the
// comparer: items that `equal` finds equal must have the same `hash`.
template <std::ranges::input_range R, typename Hash = std::hash<std::ranges::range_value_t<R>>,
          typename Equal = std::equal_to<std::ranges::range_value_t<R>>>
std::unordered_set<std::ranges::range_value_t<R>, Hash, Equal> ToHashSet(R&& source, Hash hash = {},
                                                                         Equal equal = {}) {
    std::unordered_set<std::ranges::range_value_t<R>, Hash, Equal> set(0, std::move(hash),
                                                                       std::move(equal));
    if constexpr (std::ranges::sized_range<R>) {
        set.reserve(std::ranges::size(source));
    }
    for (auto&& item : source) {
        set.insert(std::forward<decltype(item)>(item));
    }
    return set;
}

}  // namespace vt

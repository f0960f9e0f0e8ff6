/*
 * Checks Indexed, which pairs the items of a range with their positions from zero. The tests cover
 * what it refers to or owns: a named source is read at the time of the walk, while a temporary has
 * to live on inside the result. Collect turns a walk into plain pairs for comparison.
 */
#include <gtest/gtest.h>

#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "domain/TupleEnumerable.hpp"

namespace vt {
namespace {

using Pairs = std::vector<std::pair<std::string, std::size_t>>;

// The forwarding reference takes const results and temporaries alike, and the items are copied
// into the pairs.
template <typename R>
Pairs Collect(R&& indexed) {
    Pairs pairs;
    for (auto [item, index] : indexed) {
        pairs.emplace_back(item, index);
    }
    return pairs;
}

TEST(TupleEnumerable, PairsEachItemWithItsIndexFromZero) {
    const std::vector<std::string> empty;
    EXPECT_TRUE(Collect(Indexed(empty)).empty());

    const std::vector<std::string> source = {"a", "b"};
    EXPECT_EQ(Collect(Indexed(source)), (Pairs{{"a", 0}, {"b", 1}}));
}

TEST(TupleEnumerable, ReadsTheSourceLazilyAndAfreshOnEveryWalk) {
    std::vector<std::string> source = {"a"};
    const auto indexed = Indexed(source);
    // Added after Indexed was called, yet both walks find it: nothing is copied up front.
    source.push_back("b");
    EXPECT_EQ(Collect(indexed), (Pairs{{"a", 0}, {"b", 1}}));
    EXPECT_EQ(Collect(indexed), (Pairs{{"a", 0}, {"b", 1}}));

    // Items are the source's own: writing through them changes the source.
    for (auto [item, index] : Indexed(source)) {
        // The binding has no ampersand, but the item in it is a reference, so this changes the
        // source.
        item += std::to_string(index);
    }
    EXPECT_EQ(source, (std::vector<std::string>{"a0", "b1"}));
}

TEST(TupleEnumerable, WorksOnTemporaries) {
    EXPECT_EQ(Collect(Indexed(std::vector<std::string>{"x", "y"})), (Pairs{{"x", 0}, {"y", 1}}));
    // The vector would be gone after this statement if the result merely referred to it.
    const auto owned = Indexed(std::vector<std::string>{"z"});
    EXPECT_EQ(Collect(owned), (Pairs{{"z", 0}}));
}

// Clang before 16 cannot compile the views of libstdc++ (GCC bug 102807), so
// this part runs in the g++ builds only.
#if !defined(__clang__) || __clang_major__ >= 16
TEST(TupleEnumerable, WorksOnViews) {
    // Not const, because a filter view can't be iterated when const. The index counts the items
    // that pass, so 7 gets 3 and not its place in the iota.
    auto odd = std::views::iota(1, 8) | std::views::filter([](int n) { return n % 2 == 1; });
    std::vector<std::pair<int, std::size_t>> pairs;
    for (auto [n, index] : Indexed(odd)) {
        pairs.emplace_back(n, index);
    }
    EXPECT_EQ(pairs, (std::vector<std::pair<int, std::size_t>>{{1, 0}, {3, 1}, {5, 2}, {7, 3}}));
    // A forward range may be walked more than once.
    static_assert(std::ranges::forward_range<decltype(Indexed(odd))>);
}
#endif

}  // namespace
}  // namespace vt

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "domain/EnumerableExtensions.hpp"

namespace vt {
namespace {

struct CaseBlindHash {
    std::size_t operator()(const std::string& text) const {
        std::string lower = text;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return std::hash<std::string>{}(lower);
    }
};

struct CaseBlindEqual {
    bool operator()(const std::string& a, const std::string& b) const {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) ==
                   std::tolower(static_cast<unsigned char>(y));
        });
    }
};

TEST(EnumerableExtensions, ToHashSetKeepsOneItemPerClassOfTheComparer) {
    const std::vector<std::string> source = {"Deck", "deck", "Cafeteria", "DECK"};
    const auto blind = ToHashSet(source, CaseBlindHash{}, CaseBlindEqual{});
    EXPECT_EQ(blind.size(), 2u);
    EXPECT_TRUE(blind.contains("cafeteria"));
    EXPECT_EQ(*blind.find("dEcK"), "Deck");

    const auto exact = ToHashSet(source);
    EXPECT_EQ(exact.size(), 4u);
    EXPECT_FALSE(exact.contains("cafeteria"));
    EXPECT_TRUE(ToHashSet(std::vector<int>{}).empty());
}

}  // namespace
}  // namespace vt

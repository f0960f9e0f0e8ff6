/*
 * Checks PasswordUtil::Generate both with its own random source and with a generator passed in by
 * the caller.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <stdexcept>
#include <string>

#include "domain/PasswordUtil.hpp"

namespace vt {
namespace {

TEST(PasswordUtil, GeneratesTheLengthAskedFromTheAlphabet) {
    EXPECT_EQ(PasswordUtil::Generate(0), "");
    const std::string password = PasswordUtil::Generate(32);
    ASSERT_EQ(password.size(), 32u);
    EXPECT_EQ(password.find_first_not_of(PasswordUtil::Alphabet), std::string::npos);
    // Two draws from the system's random source: equal only with odds of 36^-32.
    EXPECT_NE(password, PasswordUtil::Generate(32));
    // A negative length is refused with an exception, while zero is a valid length.
    EXPECT_THROW(PasswordUtil::Generate(-1), std::invalid_argument);
}

TEST(PasswordUtil, DrawsEveryCharacterOfTheAlphabet) {
    std::mt19937 generator(12345);
    // With 36 characters, 4000 draws give each about 111 chances, so one left unseen points to an
    // unreachable character.
    const std::string many = PasswordUtil::Generate(4000, generator);
    const std::set<char> seen(many.begin(), many.end());
    EXPECT_EQ(seen.size(), PasswordUtil::Alphabet.size());

    // The same seed repeats the password, so this overload draws randomness from nothing but its
    // generator.
    std::mt19937 again(12345);
    EXPECT_EQ(PasswordUtil::Generate(4000, again), many);
}

}  // namespace
}  // namespace vt

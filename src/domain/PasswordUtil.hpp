#pragma once
// Random passwords of digits and lower-case letters, for the account helpers.
// Nothing in the game calls it yet.

#include <cstddef>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vt {

class PasswordUtil final {
public:
    PasswordUtil() = delete;

    static constexpr std::string_view Alphabet = "0123456789abcdefghijklmnopqrstuvwxyz";

    // `length` characters, each drawn uniformly from `Alphabet` with the
    // operating system's random source (never a clock-seeded generator, whose
    // passwords an attacker could replay from the time they were made). Throws
    // std::invalid_argument for a negative length.
    static std::string Generate(int length);

    // The same with the given generator, so tests can fix the draw.
    template <std::uniform_random_bit_generator Generator>
    static std::string Generate(int length, Generator& generator) {
        if (length < 0) {
            throw std::invalid_argument("PasswordUtil::Generate: length must not be negative");
        }
        std::uniform_int_distribution<std::size_t> pick(0, Alphabet.size() - 1);
        std::string password(static_cast<std::size_t>(length), '0');
        for (char& c : password) {
            c = Alphabet[pick(generator)];
        }
        return password;
    }
};

}  // namespace vt

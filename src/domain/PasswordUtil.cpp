/*
 * Supplies a fresh `std::random_device` to the generator-taking overload for each call.
 */
#include "domain/PasswordUtil.hpp"

namespace vt {

std::string PasswordUtil::Generate(int length) {
    std::random_device source;
    return Generate(length, source);
}

}  // namespace vt

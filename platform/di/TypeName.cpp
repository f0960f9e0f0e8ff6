/*
 * Turns the compiler's type names into readable ones, with both overloads sharing one helper that
 * falls back to the raw name.
 */
#include "di/TypeName.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vt::di {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free must release it, not delete.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    if (status != 0 || name == nullptr) {
        return mangled;
    }
    return name.get();
}

}  // namespace

std::string DemangledName(const std::type_info& type) {
    return Demangle(type.name());
}

std::string DemangledName(std::type_index type) {
    return Demangle(type.name());
}

}  // namespace vt::di

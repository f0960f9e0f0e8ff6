#pragma once
// Readable names of C++ types for error messages: "vt::TimeEntity" rather than
// the compiler's mangled "N2vt10TimeEntityE". The container and the signal bus
// name the type in every failure, so a wrong installer is found from the message
// alone.

#include <string>
#include <typeindex>
#include <typeinfo>

namespace vt::di {

// The demangled name of the type, or the raw name when it cannot be demangled.
std::string DemangledName(const std::type_info& type);
std::string DemangledName(std::type_index type);

template <typename T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

}  // namespace vt::di

#pragma once
// The names of a context's own initialisables, in the order its build starts
// them (the order they were bound in), for the composition tests. The
// lifecycle wrappers that dispose presenters with their context are left out.

#include <string>
#include <typeinfo>
#include <vector>

#include "di/Context.hpp"
#include "di/TypeName.hpp"
#include "views/shell/InstallerSupport.hpp"

namespace vt::testing {

inline std::vector<std::string> StartOrder(di::Context& context) {
    std::vector<std::string> order;
    for (const auto& object : ResolveOwnAll<di::IInitializable>(context)) {
        const di::IInitializable& started = *object;
        std::string name = di::DemangledName(typeid(started));
        if (name.find("DisposeWithContext") == std::string::npos) {
            order.push_back(std::move(name));
        }
    }
    return order;
}

}  // namespace vt::testing

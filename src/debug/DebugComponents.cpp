/*
 * Ties the tap tester's C++ type to the name that scene data uses for it.
 */
#include "debug/DebugComponents.hpp"

#include "debug/taptester/DefaultDebugTapper.hpp"
#include "engine/core/ComponentRegistry.hpp"

namespace vt::debug {

void RegisterDebugComponents(engine::ComponentRegistry& registry) {
    registry.Register<DefaultDebugTapper>("DefaultDebugTapper");
}

}  // namespace vt::debug

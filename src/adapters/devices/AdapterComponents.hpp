#pragma once
// The adapters' components that scene files name: the devices that turn the
// screens' buttons, sliders and timers into streams, and the controllers that
// are components of their screens.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt {

void RegisterAdapterComponents(engine::ComponentRegistry& registry);

}  // namespace vt

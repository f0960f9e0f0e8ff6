#pragma once
// The layers objects are drawn and hit on. The touch device ignores taps that hit
// UI or ScenarioUI; cameras cull by layer.

#include <optional>
#include <string_view>

namespace vt::engine {

enum class Layer { Default, UI, ScenarioUI, Room };

inline std::string_view LayerName(Layer layer) {
    switch (layer) {
        case Layer::UI: return "UI";
        case Layer::ScenarioUI: return "ScenarioUI";
        case Layer::Room: return "Room";
        case Layer::Default: break;
    }
    return "Default";
}

inline std::optional<Layer> ParseLayer(std::string_view name) {
    for (Layer layer : {Layer::Default, Layer::UI, Layer::ScenarioUI, Layer::Room}) {
        if (LayerName(layer) == name) {
            return layer;
        }
    }
    return std::nullopt;
}

// A set of layers, for camera culling.
using LayerMask = unsigned;
inline constexpr LayerMask AllLayers = ~0U;
inline constexpr LayerMask MaskOf(Layer layer) { return 1U << static_cast<unsigned>(layer); }

}  // namespace vt::engine

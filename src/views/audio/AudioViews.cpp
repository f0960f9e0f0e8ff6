/*
 * Ties the two audio components to the strings by which scene files refer to them.
 */
#include "views/audio/AudioViews.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "views/audio/AudioSliderView.hpp"
#include "views/audio/BgmPlayer.hpp"

namespace vt {

void RegisterAudioViews(engine::ComponentRegistry& registry) {
    registry.Register<BgmPlayer>("BgmPlayer");
    registry.Register<AudioSliderView>("AudioSliderView");
}

}  // namespace vt

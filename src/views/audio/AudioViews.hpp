#pragma once
// Registers the music player and the volume sliders under the names scene
// files use: BgmPlayer, AudioSliderView. (The sound-effect player is a plain
// class its installer makes over the effects sound manager.)

namespace vt::engine {
class ComponentRegistry;
}

namespace vt {

void RegisterAudioViews(engine::ComponentRegistry& registry);

}  // namespace vt

#pragma once
// Registers the audio layer's component types under the names scene files use:
// AudioSource, SoundManager, SoundPlayer.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt::audio {

void RegisterAudioComponents(engine::ComponentRegistry& registry);

}  // namespace vt::audio

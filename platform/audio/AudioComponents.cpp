/*
 * Ties the three audio component classes to the type names scene data refers to; changing a string
 * here breaks scenes that use the old name.
 */
#include "audio/AudioComponents.hpp"

#include "audio/AudioSource.hpp"
#include "audio/SoundManager.hpp"
#include "audio/SoundPlayer.hpp"
#include "engine/core/ComponentRegistry.hpp"

namespace vt::audio {

void RegisterAudioComponents(engine::ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource");
    registry.Register<SoundManager>("SoundManager");
    registry.Register<SoundPlayer>("SoundPlayer");
}

}  // namespace vt::audio

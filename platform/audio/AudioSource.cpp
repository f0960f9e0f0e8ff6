/*
 * Plays one clip at a time on a device voice and remembers that voice's id, 0 meaning none.
 * Playing registers the source with the audio system, which then pushes its gain each frame until
 * the voice ends or is stopped. Stopping undoes both steps, so the system keeps no pointer to a
 * destroyed source.
 */
#include "audio/AudioSource.hpp"

#include <algorithm>

#include "audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "log/Log.hpp"

namespace vt::audio {

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0F, 1.0F);
}

void AudioSource::SetScale(float scale) {
    // Only the lower end is bounded: a scale above 1 may amplify.
    _scale = std::max(0.0F, scale);
}

AudioSystem* AudioSource::System() const {
    // Looked up each time: the system withdraws itself when it goes, so a scene
    // torn down after the audio layer stops nothing on a device that is gone.
    return Services().GetEngine().Module<AudioSystem>();
}

void AudioSource::Play() {
    // The old voice must go first; its id is overwritten below and could not be stopped
    // afterwards.
    Stop();
    AudioSystem* system = System();
    if (system == nullptr) {
        // Shared by all sources, so only the first one to play without a system is named.
        static bool warned = false;
        if (!warned) {
            warned = true;
            log::Warning("{}: AudioSource: the engine has no audio system; nothing plays", Owner().Path());
        }
        return;
    }
    if (_clipKey.empty()) {
        log::Warning("{}: AudioSource: no clip to play", Owner().Path());
        return;
    }
    // SetClip changes only the key; the clip held here is replaced at the next Play.
    if (!_clip || _clip->key != _clipKey) {
        _clip = system->Clip(_clipKey);
    }
    _voice = system->Backend().Play(_clip, _loop, Gain());
    // A voice of 0 means the device refused the clip, so there is nothing to keep up to date.
    if (_voice != 0) {
        system->Track(this);
    }
}

void AudioSource::Stop() {
    AudioSystem* system = System();
    if (system != nullptr && _voice != 0) {
        system->Backend().Stop(_voice);
        system->Untrack(this);
    }
    _voice = 0;
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* system = _voice != 0 ? System() : nullptr;
    return system != nullptr && const_cast<AudioSystem*>(system)->Backend().IsPlaying(_voice);
}

float AudioSource::Gain() const {
    AudioSystem* system = System();
    const float group = system != nullptr ? system->Mixer().GainOf(_group) : 1.0F;
    return _volume * _scale * group;
}

void AudioSource::ApplyGain() {
    if (AudioSystem* system = _voice != 0 ? System() : nullptr) {
        system->Backend().SetGain(_voice, Gain());
    }
}

// Forgets the voice without touching the device, for a system that is going away; a later Stop
// then has nothing to do.
void AudioSource::Detach() {
    _voice = 0;
}

void AudioSource::OnStart() {
    if (_playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace vt::audio

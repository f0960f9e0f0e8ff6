#pragma once
// The audio layer of one engine: the mixer, the sound device, the clip cache and
// the sound databases. Provided to the engine (Engine::Module<AudioSystem>()), so
// audio sources and sound managers in scenes reach it. In the frame's audio
// slot, after LateUpdate, it hands every playing source its gain through the
// mixer, so a mixer level set in a tween is heard in the same frame.
//
// The mixer file (audio/mixer.json) and databases (audio/<Db>.sounds.json) are
// read from the engine's assets on first use; a missing one is the default
// mixer or an empty database, with a warning.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "audio/AudioClip.hpp"
#include "audio/AudioMixer.hpp"
#include "audio/IAudioBackend.hpp"
#include "audio/SoundDatabase.hpp"

namespace vt::engine {
class Engine;
}

namespace vt::audio {

class AudioSource;

class AudioSystem {
public:
    // Reads the mixer file when `readMixerFile` and the content has one.
    AudioSystem(engine::Engine& engine, IAudioBackend& backend, bool readMixerFile = true);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioMixer& Mixer() { return _mixer; }
    IAudioBackend& Backend() { return _backend; }
    engine::Engine& GetEngine() { return _engine; }

    // The clip of a key, cached while anyone holds it.
    AudioClipRef Clip(std::string_view key);
    // The database of a name (loaded on first use); null when there is none.
    const SoundDatabase* Database(std::string_view name);
    void AddDatabase(SoundDatabase database);

    // Called by sources: a playing source is kept up to date each frame.
    void Track(AudioSource* source);
    void Untrack(AudioSource* source);
    // Hands every playing source its gain now (the audio slot calls this).
    void UpdateGains();

private:
    engine::Engine& _engine;
    IAudioBackend& _backend;
    AudioMixer _mixer;
    std::unordered_map<std::string, std::weak_ptr<const AudioClip>> _clips;
    std::map<std::string, std::optional<SoundDatabase>, std::less<>> _databases;
    std::vector<AudioSource*> _playing;
    std::uint64_t _slot = 0;
};

}  // namespace vt::audio

#pragma once
// Plays one clip through a mixer group: clip key, group, volume (0 to 1) and
// loop, as a scene file sets them or a sound player does. Its gain is volume x
// scale x the group's gain through the mixer, handed to the device each frame
// while it plays. Disabling or destroying the object stops it. Without an
// audio system in the engine it plays nothing (one warning).

#include <string>

#include "audio/AudioClip.hpp"
#include "audio/IAudioBackend.hpp"
#include "engine/core/Component.hpp"

namespace vt::audio {

class AudioSystem;

class AudioSource : public engine::Component {
public:
    template <class Type>
    static void Describe(Type& type) {
        type.Field("clip", &AudioSource::_clipKey)
            .Field("group", &AudioSource::_group)
            .Field("volume", &AudioSource::_volume)
            .Field("loop", &AudioSource::_loop)
            .Field("playOnAwake", &AudioSource::_playOnAwake);
    }

    const std::string& ClipKey() const { return _clipKey; }
    void SetClip(std::string key) { _clipKey = std::move(key); }
    const AudioClipRef& Clip() const { return _clip; }
    const std::string& Group() const { return _group; }
    void SetGroup(std::string group) { _group = std::move(group); }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // A further factor (a sound manager's own volumes).
    float Scale() const { return _scale; }
    void SetScale(float scale);

    void Play();
    void Stop();
    bool IsPlaying() const;
    // The linear gain heard now: volume x scale x the mixer.
    float Gain() const;

    // Called by the audio system.
    void ApplyGain();
    void Detach();

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string _clipKey;
    std::string _group = "Master";
    float _volume = 1;
    bool _loop = false;
    bool _playOnAwake = false;
    float _scale = 1;
    AudioSystem* System() const;

    AudioClipRef _clip;
    IAudioBackend::VoiceId _voice = 0;
};

}  // namespace vt::audio

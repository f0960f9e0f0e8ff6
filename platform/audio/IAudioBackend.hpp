#pragma once
// What the audio layer asks of a sound device: load a clip by key, play it on a
// voice with a gain (linear, already multiplied through the mixer), change the
// gain of a playing voice, stop it, and tell whether it still plays.
// SdlMixerAudio plays through SDL_mixer; NullAudio records the calls and lets
// each clip play for its length on the unscaled clock.

#include <cstdint>
#include <string_view>

#include "audio/AudioClip.hpp"

namespace vt::audio {

class IAudioBackend {
public:
    using VoiceId = std::uint64_t;  // 0: no voice

    virtual ~IAudioBackend() = default;
    // The clip of a key, decoded whole; a silent clip (with a warning) when the
    // key names no sound the back end can read. Never null.
    virtual AudioClipRef LoadClip(std::string_view key) = 0;
    // Starts the clip; 0 when it cannot play (silent clip, no free channel).
    virtual VoiceId Play(const AudioClipRef& clip, bool loop, float gain) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace vt::audio

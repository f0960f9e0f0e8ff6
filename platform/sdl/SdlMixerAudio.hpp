#pragma once
// The sound device over SDL_mixer: 44.1 kHz stereo, 32 channels, one channel
// per playing source. Clips (OGG or WAV, key + ".ogg" / ".wav" in the assets)
// are decoded whole. Each channel's gain lives in an atomic that a channel
// effect registered at play time reads on the audio thread, so the main thread
// never locks the device to change a level. When no device can be opened
// (no sound card), everything plays silently and IsPlaying answers false.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "audio/IAudioBackend.hpp"

struct Mix_Chunk;

namespace vt::engine {
class IAssetSource;
}

namespace vt::sdl {

class SdlMixerAudio final : public audio::IAudioBackend {
public:
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 32;

    explicit SdlMixerAudio(const engine::IAssetSource& assets);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    bool IsOpen() const { return _open; }

    audio::AudioClipRef LoadClip(std::string_view key) override;
    VoiceId Play(const audio::AudioClipRef& clip, bool loop, float gain) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

    // What the audio thread reads for a channel (for tests of the hand-over).
    float ChannelGain(int channel) const;

    struct Chunk;  // a decoded clip

private:
    int ChannelOf(VoiceId voice) const;

    const engine::IAssetSource& _assets;
    bool _open = false;
    int _format = 0;
    int _outputChannels = 2;
    std::array<std::atomic<float>, Channels> _gains{};
    std::array<std::uint32_t, Channels> _generations{};
    std::array<std::shared_ptr<const Chunk>, Channels> _playing{};
};

}  // namespace vt::sdl

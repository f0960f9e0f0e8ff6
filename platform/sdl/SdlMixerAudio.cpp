#include "sdl/SdlMixerAudio.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/IAssetSource.hpp"
#include "log/Log.hpp"

namespace vt::sdl {

// A decoded clip; an AudioClip the game holds owns one through a custom
// deleter, so the samples go when the last holder lets go.
struct SdlMixerAudio::Chunk {
    Mix_Chunk* chunk = nullptr;
    std::string bytes;  // kept while the chunk may point into them
    ~Chunk() {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
};

namespace {

struct ClipWithChunk : audio::AudioClip {
    std::shared_ptr<const SdlMixerAudio::Chunk> chunk;
};

struct GainState {
    std::atomic<float>* gain;
    int format;
};

GainState gainStates[SdlMixerAudio::Channels];

// On the audio thread: scales the channel's samples by its gain.
void ApplyGain(int, void* stream, int length, void* data) {
    const auto* state = static_cast<const GainState*>(data);
    const float gain = state->gain->load(std::memory_order_relaxed);
    if (gain >= 0.9999F) {
        return;
    }
    if (state->format == AUDIO_F32SYS) {
        auto* samples = static_cast<float*>(stream);
        for (int i = 0; i < length / 4; ++i) {
            samples[i] *= gain;
        }
        return;
    }
    auto* samples = static_cast<Sint16*>(stream);
    for (int i = 0; i < length / 2; ++i) {
        samples[i] = static_cast<Sint16>(static_cast<float>(samples[i]) * gain);
    }
}

}  // namespace

SdlMixerAudio::SdlMixerAudio(const engine::IAssetSource& assets) : _assets(assets) {
    for (auto& gain : _gains) {
        gain.store(1);
    }
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, 2, 2048) != 0) {
        log::Warning("No sound device: {}; the game plays silently", Mix_GetError());
        return;
    }
    _open = true;
    Mix_AllocateChannels(Channels);
    int frequency = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &_outputChannels);
    _format = format;
    for (int channel = 0; channel < Channels; ++channel) {
        gainStates[channel] = {&_gains[static_cast<std::size_t>(channel)], _format};
    }
}

SdlMixerAudio::~SdlMixerAudio() {
    if (_open) {
        Mix_HaltChannel(-1);
        for (auto& chunk : _playing) {
            chunk.reset();
        }
        Mix_CloseAudio();
    }
}

audio::AudioClipRef SdlMixerAudio::LoadClip(std::string_view key) {
    auto clip = std::make_shared<ClipWithChunk>();
    clip->key = std::string(key);
    auto chunk = std::make_shared<Chunk>();
    for (const char* extension : {".ogg", ".wav"}) {
        if (auto bytes = _assets.Read(clip->key + extension)) {
            chunk->bytes = std::move(*bytes);
            break;
        }
    }
    if (chunk->bytes.empty()) {
        log::Warning("{}: no such sound (.ogg or .wav); a silent clip", key);
        clip->silent = true;
        return clip;
    }
    if (!_open) {
        // Without a device nothing decodes, but the clip keeps its key.
        clip->silent = true;
        return clip;
    }
    SDL_RWops* input = SDL_RWFromConstMem(chunk->bytes.data(), static_cast<int>(chunk->bytes.size()));
    // We close the stream ourselves: SDL_mixer 2.6 forgets to on a file too short to read.
    chunk->chunk = input != nullptr ? Mix_LoadWAV_RW(input, 0) : nullptr;
    if (input != nullptr) {
        SDL_RWclose(input);
    }
    if (chunk->chunk == nullptr) {
        log::Warning("{}: the sound could not be decoded ({}); a silent clip", key, Mix_GetError());
        clip->silent = true;
        return clip;
    }
    const int bytesPerFrame = (_format == AUDIO_F32SYS ? 4 : 2) * std::max(1, _outputChannels);
    clip->length = tasks::Duration(static_cast<std::int64_t>(chunk->chunk->alen) * 1'000'000 /
                                   (static_cast<std::int64_t>(bytesPerFrame) * Frequency));
    chunk->bytes.clear();  // decoded whole: the chunk owns its own samples
    clip->chunk = std::move(chunk);
    return clip;
}

audio::IAudioBackend::VoiceId SdlMixerAudio::Play(const audio::AudioClipRef& clip, bool loop, float gain) {
    const auto* withChunk = dynamic_cast<const ClipWithChunk*>(clip.get());
    if (!_open || withChunk == nullptr || !withChunk->chunk || withChunk->chunk->chunk == nullptr) {
        return 0;
    }
    // A free channel chosen here (only the main thread starts sounds), so its
    // gain can be set before the first samples are mixed.
    int channel = -1;
    for (int candidate = 0; candidate < Channels; ++candidate) {
        if (Mix_Playing(candidate) == 0) {
            channel = candidate;
            break;
        }
    }
    if (channel < 0) {
        log::Warning("{}: all {} sound channels are busy; not played", clip->key, Channels);
        return 0;
    }
    const auto index = static_cast<std::size_t>(channel);
    _gains[index].store(std::clamp(gain, 0.0F, 1.0F));
    // Silent until the gain effect is in place: effects are dropped whenever a
    // channel finishes, so each play registers it anew.
    Mix_Volume(channel, 0);
    if (Mix_PlayChannel(channel, withChunk->chunk->chunk, loop ? -1 : 0) < 0) {
        log::Warning("{}: could not be played: {}", clip->key, Mix_GetError());
        Mix_Volume(channel, MIX_MAX_VOLUME);
        return 0;
    }
    Mix_RegisterEffect(channel, ApplyGain, nullptr, &gainStates[channel]);
    Mix_Volume(channel, MIX_MAX_VOLUME);
    _playing[index] = withChunk->chunk;
    const std::uint32_t generation = ++_generations[index];
    return (static_cast<VoiceId>(generation) << 8) | static_cast<VoiceId>(channel);
}

int SdlMixerAudio::ChannelOf(VoiceId voice) const {
    const auto channel = static_cast<int>(voice & 0xFF);
    if (voice == 0 || channel >= Channels ||
        _generations[static_cast<std::size_t>(channel)] != static_cast<std::uint32_t>(voice >> 8)) {
        return -1;
    }
    return channel;
}

void SdlMixerAudio::SetGain(VoiceId voice, float gain) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        _gains[static_cast<std::size_t>(channel)].store(std::clamp(gain, 0.0F, 1.0F), std::memory_order_relaxed);
    }
}

void SdlMixerAudio::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0 && _open) {
        Mix_HaltChannel(channel);
        _playing[static_cast<std::size_t>(channel)].reset();
        // The id answers no more, even before the channel is taken again.
        ++_generations[static_cast<std::size_t>(channel)];
    }
}

bool SdlMixerAudio::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && _open && Mix_Playing(channel) != 0;
}

float SdlMixerAudio::ChannelGain(int channel) const {
    return channel >= 0 && channel < Channels ? _gains[static_cast<std::size_t>(channel)].load() : 0.0F;
}

}  // namespace vt::sdl

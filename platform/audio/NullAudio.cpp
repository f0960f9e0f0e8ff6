/*
 * Imitates a sound device without making a sound: it logs calls as text and decides from the
 * unscaled clock whether a voice still plays. Loading a clip settles its length, and playing it
 * fixes an end time from that length. Voices that run out stay in the table, counted as finished,
 * until Stop erases them.
 */
#include "audio/NullAudio.hpp"

#include <cstdint>
#include <cstring>

#include <fmt/format.h>

#include "engine/assets/IAssetSource.hpp"
#include "log/Log.hpp"

namespace vt::audio {
namespace {

// Reads four bytes, lowest first, by going from the last to the first: 10 B1 02 00 in hex gives
// 0x0002B110, or 176400. The caller must make sure that four bytes are there.
std::uint32_t Le32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// The play length of a RIFF WAVE file: data bytes over bytes per second.
std::optional<tasks::Duration> WavLength(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    std::uint32_t byteRate = 0;
    // Chunks start after the 12-byte RIFF header, each with a 4-byte id and a 4-byte size.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = Le32(bytes, at + 4);
        // The byte rate lies 8 bytes into the chunk's body, hence offset 16, and its four bytes
        // must fit in the file.
        if (id == "fmt " && at + 20 <= bytes.size()) {
            byteRate = Le32(bytes, at + 16);
        } else if (id == "data" && byteRate > 0) {
            // For 352800 data bytes at 176400 bytes per second this gives 2'000'000 ticks, two
            // seconds in microseconds. Widening to 64 bits first keeps the product from
            // overflowing.
            return tasks::Duration(static_cast<std::int64_t>(size) * 1'000'000 / byteRate);
        }
        at += 8 + size + (size & 1U);
    }
    return std::nullopt;
}

}  // namespace

AudioClipRef NullAudio::LoadClip(std::string_view key) {
    _calls.push_back(fmt::format("Load {}", key));
    auto clip = std::make_shared<AudioClip>();
    clip->key = std::string(key);
    // A length set for the key wins over the assets, so such a sound need not exist as a file.
    if (const auto set = _lengths.find(key); set != _lengths.end()) {
        clip->length = set->second;
        return clip;
    }
    if (_assets == nullptr) {
        clip->length = std::chrono::seconds(1);
        return clip;
    }
    if (const auto wav = _assets->Read(clip->key + ".wav")) {
        // A .wav whose length cannot be read still counts as found and lasts one second.
        clip->length = WavLength(*wav).value_or(std::chrono::seconds(1));
        return clip;
    }
    // An .ogg is only checked for, not decoded, so it gets a nominal second.
    if (_assets->Exists(clip->key + ".ogg")) {
        clip->length = std::chrono::seconds(1);
        return clip;
    }
    log::Warning("{}: no such sound (.wav or .ogg); a silent clip", key);
    clip->silent = true;
    return clip;
}

IAudioBackend::VoiceId NullAudio::Play(const AudioClipRef& clip, bool loop, float gain) {
    if (!clip || clip->silent) {
        return 0;
    }
    const VoiceId id = _next++;
    _calls.push_back(fmt::format("Play {} loop={} gain={:g}", clip->key, loop ? 1 : 0, gain));
    // The end time is fixed here and ignored for a looping voice, which plays until stopped.
    _voices[id] = Voice{clip, loop, gain, _scheduler.UnscaledTime() + clip->length, false};
    return id;
}

void NullAudio::SetGain(VoiceId voice, float gain) {
    const auto found = _voices.find(voice);
    // An unchanged gain is not logged; otherwise the per-frame gain updates would flood the call
    // list.
    if (found == _voices.end() || !Alive(found->second) || found->second.gain == gain) {
        return;
    }
    found->second.gain = gain;
    _calls.push_back(fmt::format("Gain {} {:g}", voice, gain));
}

void NullAudio::Stop(VoiceId voice) {
    const auto found = _voices.find(voice);
    if (found == _voices.end()) {
        return;
    }
    // Stopping a voice that has already run out removes it without logging a call.
    if (Alive(found->second)) {
        _calls.push_back(fmt::format("Stop {}", voice));
    }
    _voices.erase(found);
}

bool NullAudio::Alive(const Voice& voice) const {
    return !voice.stopped && (voice.loop || _scheduler.UnscaledTime() < voice.end);
}

bool NullAudio::IsPlaying(VoiceId voice) const {
    const auto found = _voices.find(voice);
    return found != _voices.end() && Alive(found->second);
}

float NullAudio::GainOf(VoiceId voice) const {
    const auto found = _voices.find(voice);
    return found != _voices.end() && Alive(found->second) ? found->second.gain : 0.0F;
}

std::vector<std::string> NullAudio::Playing() const {
    std::vector<std::string> keys;
    for (const auto& [id, voice] : _voices) {
        // A clip playing on two voices is listed twice.
        if (Alive(voice)) {
            keys.push_back(voice.clip->key);
        }
    }
    return keys;
}

}  // namespace vt::audio

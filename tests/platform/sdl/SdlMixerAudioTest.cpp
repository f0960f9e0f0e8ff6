/*
 * Plays generated sounds through SdlMixerAudio on SDL's dummy audio driver, so no sound card is
 * needed. DummyAudio selects the driver and opens the library, an in-memory source supplies the
 * files, and the device loads clips from it and plays them as voices. The tests follow a voice's
 * id through gain changes and stopping, and check that a sound that cannot be loaded becomes a
 * silent clip.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "SdlFixtures.hpp"
#include "log/Log.hpp"
#include "sdl/SdlMixerAudio.hpp"

namespace {

// A WAV file of a quiet tone: 16-bit stereo at 44.1 kHz.
std::string ToneWav(double seconds) {
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds * 44100);
    // A frame is two 16-bit samples, so 4 bytes: 2 seconds give 88200 frames and 352800 bytes.
    const std::uint32_t dataSize = frames * 4;
    std::string wav;
    const auto put32 = [&](std::uint32_t v) {
        // RIFF numbers are stored low byte first, whatever the machine's own order.
        for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto put16 = [&](std::uint16_t v) {
        wav.push_back(static_cast<char>(v & 0xFF));
        wav.push_back(static_cast<char>(v >> 8));
    };
    wav += "RIFF";
    // The RIFF size leaves out its own 8 leading bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36.
    put32(36 + dataSize);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(2);
    put32(44100);
    put32(44100 * 4);
    put16(4);
    put16(16);
    wav += "data";
    put32(dataSize);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // A sawtooth from -2000 to 1960 that repeats every 100 frames, which is 441 Hz. The
        // subtraction wraps in unsigned arithmetic, and the cast to 16 bits brings the negative
        // values back.
        const auto sample = static_cast<std::uint16_t>(static_cast<std::int16_t>((i % 100) * 40 - 2000));
        put16(sample);
        put16(sample);
    }
    return wav;
}

// The dummy driver mixes on a thread of its own with no sound card.
struct DummyDriver {
    DummyDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

class DummyAudio {
public:
    DummyDriver driver;  // first: SDL reads the variable when the library opens
    vt::sdl::SdlLibrary library{vt::sdl::SdlLibrary::Audio};
};

}  // namespace

TEST(SdlMixerAudio, PlaysOnTheDummyDriverAndHandsGainsToItsChannel) {
    // Declared before the device, so the library is still open when the device is destroyed.
    DummyAudio dummy;
    ASSERT_TRUE(dummy.library.IsReady()) << dummy.library.Error();
    vt::engine::MemorySource files;
    files.Add("audio/se/chime.wav", ToneWav(2));
    vt::sdl::SdlMixerAudio device(files);
    ASSERT_TRUE(device.IsOpen());

    const auto clip = device.LoadClip("audio/se/chime");
    ASSERT_FALSE(clip->silent);
    EXPECT_NEAR(std::chrono::duration<double>(clip->length).count(), 2.0, 0.01);
    const auto voice = device.Play(clip, true, 0.5F);
    ASSERT_NE(voice, 0U);
    EXPECT_TRUE(device.IsPlaying(voice));
    // The low byte of a voice id is its mixer channel.
    const int channel = static_cast<int>(voice & 0xFF);
    EXPECT_FLOAT_EQ(device.ChannelGain(channel), 0.5F);
    device.SetGain(voice, 0.25F);
    EXPECT_FLOAT_EQ(device.ChannelGain(channel), 0.25F);

    // A second sound takes another channel; a stopped voice's id answers no more.
    const auto other = device.Play(clip, true, 1);
    EXPECT_NE(other & 0xFF, voice & 0xFF);
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    device.SetGain(voice, 1);
    // The gain set through the stopped voice's id was ignored: the channel still has 0.25, not 1.
    EXPECT_FLOAT_EQ(device.ChannelGain(channel), 0.25F);
    EXPECT_TRUE(device.IsPlaying(other));
    device.Stop(other);
}

TEST(SdlMixerAudio, AMissingOrBrokenSoundIsASilentClip) {
    DummyAudio dummy;
    vt::engine::MemorySource files;
    files.Add("audio/se/broken.ogg", "not a sound");
    vt::sdl::SdlMixerAudio device(files);
    for (const char* key : {"audio/se/gone", "audio/se/broken"}) {
        vt::log::Capture capture;
        const auto clip = device.LoadClip(key);
        EXPECT_TRUE(clip->silent) << key;
        EXPECT_EQ(device.Play(clip, false, 1), 0U) << key;
        // Counted after both loading and playing, so the two together warn once. The capture is
        // new for each key.
        EXPECT_EQ(capture.Count(vt::log::Severity::Warning, key), 1) << key;
    }
}

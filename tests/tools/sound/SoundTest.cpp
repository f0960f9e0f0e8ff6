// The sound tools: loudness as the broadcast standard measures it, the
// normalisation's ceiling, seamless loops and files that repeat byte for byte.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>

#include "contentcheck/ContentFiles.hpp"
#include "sound/Loudness.hpp"
#include "sound/SoundFiles.hpp"
#include "sound/Synth.hpp"

namespace vt::sound {
namespace {

namespace fs = std::filesystem;

Stereo Sine(double hz, double amplitude, double seconds) {
    Stereo out(static_cast<std::size_t>(seconds * SampleRate));
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const auto v = static_cast<float>(amplitude * std::sin(2 * Pi * hz * static_cast<double>(i) / SampleRate));
        out.left[i] = v;
        out.right[i] = v;
    }
    return out;
}

TEST(Loudness, MeasuresTheCalibrationTone) {
    // A full-scale 997 Hz tone reads -3.01 LUFS in one channel, so 0 in both;
    // every 20 dB down reads 20 LU lower.
    const struct {
        double amplitude;
        double lufs;
    } cases[] = {{1.0, 0.0}, {0.1, -20.0}, {0.01, -40.0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(IntegratedLoudness(Sine(997, c.amplitude, 2)), c.lufs, 0.15) << c.amplitude;
    }
    EXPECT_EQ(IntegratedLoudness(Stereo(SampleRate)), -70);
}

TEST(Loudness, NormalisesToTheTargetUnderTheCeiling) {
    Stereo quiet = Sine(440, 0.01, 1);
    const Normalised level = Normalise(quiet, -18, -1.5);
    EXPECT_NEAR(level.loudness, -18, 0.01);
    EXPECT_NEAR(IntegratedLoudness(quiet), -18, 0.05);
    // A spike would pass the ceiling at the target: the gain stops at the ceiling.
    Stereo spiky = Sine(440, 0.001, 1);
    spiky.left[100] = 0.5f;
    const Normalised held = Normalise(spiky, -10, -1.5);
    EXPECT_NEAR(held.peak, -1.5, 0.01);
    EXPECT_LT(held.loudness, -10);
    EXPECT_LE(PeakDbfs(spiky), -1.49);
}

TEST(Synth, FoldLoopCarriesTheTailOverTheStart) {
    Stereo buffer(1000);
    buffer.left[950] = 1.0f;
    buffer.right[10] = 0.25f;
    FoldLoop(buffer, 900);
    ASSERT_EQ(buffer.Frames(), 900u);
    EXPECT_FLOAT_EQ(buffer.left[50], 1.0f);
    EXPECT_FLOAT_EQ(buffer.right[10], 0.25f);
}

TEST(SoundFiles, OggAndWavRepeatByteForByteAndKeepTheirLength) {
    const auto folder = fs::temp_directory_path() / ("vt-sound-" + std::to_string(::getpid()));
    const Stereo tone = Sine(523.25, 0.3, 0.5);
    WriteOgg(folder / "a.ogg", tone, 0.5, 7);
    WriteOgg(folder / "b.ogg", tone, 0.5, 7);
    WriteWav(folder / "a.wav", tone);
    EXPECT_EQ(contentcheck::ReadFileText(folder / "a.ogg"), contentcheck::ReadFileText(folder / "b.ogg"));
    for (const char* name : {"a.ogg", "a.wav"}) {
        SF_INFO info{};
        SNDFILE* file = sf_open((folder / name).c_str(), SFM_READ, &info);
        ASSERT_NE(file, nullptr) << name;
        EXPECT_EQ(info.channels, 2);
        EXPECT_EQ(info.samplerate, SampleRate);
        EXPECT_EQ(info.frames, static_cast<sf_count_t>(tone.Frames())) << name;
        sf_close(file);
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vt::sound

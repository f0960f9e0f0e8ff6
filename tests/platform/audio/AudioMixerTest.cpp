/*
 * Pins down the mixer's volume arithmetic: linear volume to decibels, decibels to gain, and the
 * product of gains from a group up to the master. The two conversions are static and checked from
 * tables, while the group tests set levels through named parameters or read a mixer from JSON
 * text. Faulty JSON must give a warning and still leave a mixer that has its master group.
 */
#include <gtest/gtest.h>

#include "audio/AudioMixer.hpp"
#include "log/Log.hpp"

using vt::audio::AudioMixer;

TEST(AudioMixer, LinearVolumesBecomeDecibelsWithAFloorForSilence) {
    const struct {
        float volume;
        float decibel;
    } table[] = {{1, 0}, {0.5F, -6.0206F}, {0.1F, -20}, {0, -96}, {-0.5F, -96}, {2, 0}};
    for (const auto& row : table) {
        // The formula is 20 * log10(volume), so 0.1 gives -20. Zero and negative volumes have no
        // logarithm and land on -96, and 2 is held at 0 dB instead of rising to about +6.
        EXPECT_NEAR(AudioMixer::LinearToDecibel(row.volume), row.decibel, 1e-3) << row.volume;
    }
}

TEST(AudioMixer, DecibelsBecomeGainsAndMinus80OrLessIsSilence) {
    const struct {
        float decibel;
        float gain;
    } table[] = {{0, 1}, {-6.0206F, 0.5F}, {-20, 0.1F}, {-79, 0.0001122F}, {-80, 0}, {-92, 0}, {-96, 0}};
    for (const auto& row : table) {
        // The tolerance is tight enough to tell the cut-off from the plain formula, which would
        // still give 0.0001 at -80.
        EXPECT_NEAR(AudioMixer::DecibelToGain(row.decibel), row.gain, 1e-5) << row.decibel;
    }
}

TEST(AudioMixer, GroupGainsMultiplyDownFromTheMaster) {
    AudioMixer mixer;
    EXPECT_TRUE(mixer.SetFloat("MasterVolume", -6.0206F));
    EXPECT_TRUE(mixer.SetFloat("SeVolume", -6.0206F));
    // SE has 0.5 of its own times 0.5 from the master; BGM was not set, so just the master's 0.5
    // remains.
    EXPECT_NEAR(mixer.GainOf("SE"), 0.25F, 1e-4);
    EXPECT_NEAR(mixer.GainOf("BGM"), 0.5F, 1e-4);
    EXPECT_NEAR(mixer.GainOf("Master"), 0.5F, 1e-4);
    // Muting the master silences every group under it.
    EXPECT_TRUE(mixer.SetFloat("MasterVolume", -92));
    EXPECT_EQ(mixer.GainOf("AMBIENCE"), 0);

    float level = 0;
    EXPECT_TRUE(mixer.GetFloat("SeVolume", level));
    // The parameter reads back the group's own level, untouched by the muted master above it.
    EXPECT_NEAR(level, -6.0206F, 1e-4);
    EXPECT_FALSE(mixer.SetFloat("VoiceVolume", 0));
    EXPECT_FALSE(mixer.GetFloat("VoiceVolume", level));
}

TEST(AudioMixer, AMixerFileDescribesTheTreeAndBadFilesFallBack) {
    const AudioMixer read = AudioMixer::FromJson(
        R"({"groups": [{"name": "Master", "parameter": "MasterVolume", "decibel": -6.0206},
                       {"name": "Voice", "parent": "Master", "parameter": "VoiceVolume", "decibel": -6.0206}]})",
        "audio/mixer.json");
    EXPECT_NEAR(read.GainOf("Voice"), 0.25F, 1e-4);

    const struct {
        const char* text;
        const char* warning;
    } faults[] = {
        {"not json", "audio/mixer.json: expected an object"},
        {R"({"groups": []})", "audio/mixer.json: expected an object"},
        {R"({"groups": [{"name": "SE", "parent": "Master"}, {"name": "Master"}]})",
         "group 'SE': parent 'Master' is not listed before it"},
    };
    for (const auto& fault : faults) {
        vt::log::Capture capture;
        const AudioMixer mixer = AudioMixer::FromJson(fault.text, "audio/mixer.json");
        EXPECT_EQ(capture.Count(vt::log::Severity::Warning, fault.warning), 1) << fault.text;
        EXPECT_TRUE(mixer.HasGroup("Master")) << fault.text;
    }
}

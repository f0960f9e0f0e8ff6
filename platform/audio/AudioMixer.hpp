#pragma once
// The mixer: groups in a tree (Master above BGM, SE and AMBIENCE), each with an
// exposed level in decibels ("MasterVolume", "BgmVolume", "SeVolume",
// "AmbienceVolume") set and read by name. A source's gain is the product of
// 10^(dB/20) over its group and every group above it; a level at or below
// -80 dB is silence. audio/mixer.json may describe other groups:
//
//   { "groups": [ { "name": "Master", "parameter": "MasterVolume", "decibel": 0 },
//                 { "name": "BGM", "parent": "Master", "parameter": "BgmVolume" } ] }

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt::audio {

class AudioMixer {
public:
    static constexpr float SilentDecibel = -80.0F;
    static constexpr float FloorDecibel = -96.0F;

    struct Group {
        std::string name;
        std::string parent;     // empty: the root
        std::string parameter;  // the exposed level's name (may be empty)
        float decibel = 0;
    };

    // The game's default tree: Master -> BGM, SE, AMBIENCE.
    AudioMixer();
    explicit AudioMixer(std::vector<Group> groups);
    // The tree of a mixer file; the default tree (with a warning) when the file is bad.
    static AudioMixer FromJson(std::string_view text, std::string_view file);

    // Sets an exposed level; false (nothing changed) for an unknown name.
    bool SetFloat(std::string_view parameter, float decibel);
    // The level of an exposed parameter; false for an unknown name.
    bool GetFloat(std::string_view parameter, float& decibel) const;

    bool HasGroup(std::string_view group) const { return FindGroup(group) != nullptr; }
    const std::vector<Group>& Groups() const { return _groups; }
    // The linear gain of a group: the product down from the root; 0 when any
    // level on the way is silent. An unknown group sounds as the root.
    float GainOf(std::string_view group) const;

    // 10^(dB/20), 0 at or below -80 dB.
    static float DecibelToGain(float decibel);
    // A linear volume (0 to 1) as a level: 20 log10(volume), -96 dB for 0 and below.
    static float LinearToDecibel(float volume);

private:
    const Group* FindGroup(std::string_view name) const;
    std::vector<Group> _groups;
};

}  // namespace vt::audio

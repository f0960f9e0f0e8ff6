/*
 * Keeps the mixer groups as a flat list whose tree exists only through parent names, and turns
 * decibel levels into linear gains. Levels are written and read by parameter name, while gains are
 * worked out on request by walking from a group up to its root. Nothing is cached, so a changed
 * level counts in the next gain asked for. A tree read from JSON is checked first, so that each
 * parent stands before its children.
 */
#include "audio/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "log/Log.hpp"

namespace vt::audio {

AudioMixer::AudioMixer()
    : AudioMixer(std::vector<Group>{{"Master", "", "MasterVolume", 0},
                                    {"BGM", "Master", "BgmVolume", 0},
                                    {"SE", "Master", "SeVolume", 0},
                                    {"AMBIENCE", "Master", "AmbienceVolume", 0}}) {}

AudioMixer::AudioMixer(std::vector<Group> groups) : _groups(std::move(groups)) {}

AudioMixer AudioMixer::FromJson(std::string_view text, std::string_view file) {
    // With exceptions off, malformed text gives a discarded value instead of throwing, and the
    // check below turns it into the default tree.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    const auto groups = root.is_object() ? root.find("groups") : root.end();
    if (root.is_discarded() || !root.is_object() || groups == root.end() || !groups->is_array() ||
        groups->empty()) {
        log::Warning("{}: expected an object with a list of \"groups\"; the default mixer is used", file);
        return {};
    }
    std::vector<Group> read;
    for (const auto& item : *groups) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
            log::Warning("{}: a group without a \"name\" is skipped", file);
            continue;
        }
        Group group;
        group.name = item["name"].get<std::string>();
        group.parent = item.value("parent", std::string());
        group.parameter = item.value("parameter", std::string());
        group.decibel = item.value("decibel", 0.0F);
        read.push_back(std::move(group));
    }
    // A parent must come before its children, so each gain is one walk upward
    // and no loop can form.
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (read[i].parent.empty()) {
            continue;
        }
        // The searched range stops before the group itself, so a group naming itself as parent is
        // cut loose too. The first group therefore always ends up a root.
        const bool earlier = std::any_of(read.begin(), read.begin() + static_cast<std::ptrdiff_t>(i),
                                         [&](const Group& g) { return g.name == read[i].parent; });
        if (!earlier) {
            log::Warning("{}: group '{}': parent '{}' is not listed before it; it hangs from the root", file,
                         read[i].name, read[i].parent);
            read[i].parent.clear();
        }
    }
    // Every entry was skipped, each with its own warning, so the default tree is used.
    if (read.empty()) {
        return {};
    }
    return AudioMixer(std::move(read));
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibel) {
    for (Group& group : _groups) {
        if (!group.parameter.empty() && group.parameter == parameter) {
            // NaN would pass the silence test and spread through every product, so it is stored as
            // the floor level, which is silent.
            group.decibel = std::isnan(decibel) ? FloorDecibel : decibel;
            return true;
        }
    }
    return false;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibel) const {
    for (const Group& group : _groups) {
        if (!group.parameter.empty() && group.parameter == parameter) {
            decibel = group.decibel;
            return true;
        }
    }
    return false;
}

// Names are not checked for duplicates; the first match wins.
const AudioMixer::Group* AudioMixer::FindGroup(std::string_view name) const {
    for (const Group& group : _groups) {
        if (group.name == name) {
            return &group;
        }
    }
    return nullptr;
}

// With SE at -6 dB under Master at -6 dB, each factor is about 0.501 and the gain about 0.251.
// With no groups at all the gain is 1.
float AudioMixer::GainOf(std::string_view name) const {
    const Group* group = FindGroup(name);
    if (group == nullptr && !_groups.empty()) {
        group = &_groups.front();
    }
    float gain = 1;
    // Groups handed straight to the constructor are not checked for loops, so the step count
    // bounds the walk. A parent name that matches nothing ends it.
    for (std::size_t steps = 0; group != nullptr && steps <= _groups.size(); ++steps) {
        gain *= DecibelToGain(group->decibel);
        group = group->parent.empty() ? nullptr : FindGroup(group->parent);
    }
    return gain;
}

float AudioMixer::DecibelToGain(float decibel) {
    if (decibel <= SilentDecibel) {
        return 0;
    }
    return std::pow(10.0F, decibel / 20.0F);
}

float AudioMixer::LinearToDecibel(float volume) {
    // Written as a negation so that NaN lands here as well as zero and negative volumes.
    if (!(volume > 0)) {
        return FloorDecibel;
    }
    // Volumes above 1 are capped at 0 dB; 0.5 gives about -6 dB.
    return 20.0F * std::log10(std::min(volume, 1.0F));
}

}  // namespace vt::audio

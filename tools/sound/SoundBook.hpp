#pragma once
// Every sound of the game, synthesised: the three music loops (daily, title,
// end credits) and the effects (door, stairs up and down, rain, the seven
// notes of the Cockpit dolls). Loops are sample-exact: each renders its loop
// plus the reverb tail and folds the tail back onto its head. Loudness is
// normalised: music to -18 LUFS, effects to -16, rain to -24, the peak at most
// -1 dBFS. `SoundGenerator` hands the job to the content build.

#include <filesystem>
#include <string>
#include <vector>

#include "contentcheck/ContentBuild.hpp"

namespace vt::sound {

inline constexpr const char* SoundVersion = "sound-1";

struct RenderedSound {
    std::string key;       // e.g. "audio/bgm/daily"
    double seconds = 0;
    double loudness = 0;   // LUFS
    double peak = 0;       // dBFS
};

// Renders and writes everything; answers what was written, for the log.
std::vector<RenderedSound> RenderAll(const std::filesystem::path& out);
contentcheck::BuildOptions::Generator SoundGenerator();

}  // namespace vt::sound

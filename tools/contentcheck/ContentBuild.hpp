#pragma once
// `vt-content build`: turns the content sources (content/) into the folder the
// game and the packer read (content/build). It expands the generator inputs
// (the schedule sheet into the position table, the live event conditions into
// the full condition table, the room plans into the arrival table and the
// walking meshes, the scene fragments into whole scenes), assembles the
// licence text, copies the fonts the game ships, copies every other source as
// it is, and runs the art and sound generators.
//
// Every step is deterministic (no time stamps, fixed seeds), so a build of
// unchanged sources gives the same bytes. The generated pictures and sounds are
// cached: a generator runs only when its stamp (the generator's version and the
// hash of its inputs) differs from the one kept beside the output folder
// (`<out>.stamps/`, outside it, so the packer never sees a stamp).

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "contentcheck/Faults.hpp"

namespace vt::contentcheck {

struct BuildOptions {
    std::filesystem::path source;
    std::filesystem::path out;
    // The pictures and the sounds; either may be left empty (tests, quick runs).
    // Each gets the output folder and the source folder and returns its own stamp
    // input (its version); it is called only when that stamp changed.
    struct Generator {
        std::string name;
        std::string version;
        std::vector<std::string> inputs;  // source paths whose bytes enter the stamp
        std::function<void(const std::filesystem::path& out, const std::filesystem::path& source)> run;
    };
    std::vector<Generator> generators;
    bool copyFonts = true;
};

// Builds; what could not be built goes into the faults (a missing font or
// licence file, an unreadable schedule). Throws only when the output folder
// cannot be written.
Faults BuildContent(const BuildOptions& options);

// The sources that are generator inputs and never copied to the build.
bool IsGeneratorInput(const std::string& relativePath);
// A fragment of a scene written in pieces (scenes/<Name>/NN-<area>.scene.json).
bool IsSceneFragment(const std::string& relativePath);

}  // namespace vt::contentcheck

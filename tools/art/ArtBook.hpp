#pragma once
// Every picture of the game, drawn into a content build folder: the figure
// sheets with their clips, the rooms from their plans, portraits, icons, month
// banners, the title, the tutorial pages, the ending pictures, the props and the
// interface kit. Drawing is deterministic, so unchanged inputs give the same
// bytes; `ArtGenerator` hands the whole job to the content build, which runs it
// only when the plans or the art's version changed.

#include <filesystem>

#include "contentcheck/ContentBuild.hpp"

namespace vt::art {

// The version of the drawings: raise it whenever a drawing changes, so cached
// builds draw again.
inline constexpr const char* ArtVersion = "art-8";

void DrawAll(const std::filesystem::path& out, const std::filesystem::path& source);
// Releases what cairo and fontconfig keep for the whole process (font caches);
// a program calls it once it has drawn everything, so leak checkers see a clean exit.
void ReleaseFontCaches();
contentcheck::BuildOptions::Generator ArtGenerator();

}  // namespace vt::art

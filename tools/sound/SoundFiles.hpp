#pragma once
// Writing the rendered sounds: music as Ogg Vorbis (libvorbis, a fixed stream
// serial number so the same render gives the same bytes) and effects as 16-bit
// WAV (libsndfile).

#include <filesystem>
#include <string>

#include "sound/Synth.hpp"

namespace vt::sound {

// `quality` is Vorbis's 0..1 VBR quality; `serial` names the Ogg stream.
void WriteOgg(const std::filesystem::path& path, const Stereo& buffer, double quality, int serial);
void WriteWav(const std::filesystem::path& path, const Stereo& buffer);

}  // namespace vt::sound

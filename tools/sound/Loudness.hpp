#pragma once
// Loudness measured the broadcast way (ITU-R BS.1770: K-weighting, 400 ms
// blocks every 100 ms, an absolute gate at -70 LUFS and a relative gate 10 LU
// below), and the normalisation every sound goes through: to its target
// loudness, with the peak held at or below the ceiling.

#include "sound/Synth.hpp"

namespace vt::sound {

// Gated integrated loudness in LUFS; a clip shorter than one block is measured
// as one block of its whole length. Silence gives -70.
double IntegratedLoudness(const Stereo& buffer);
// The highest sample, in dBFS.
double PeakDbfs(const Stereo& buffer);

struct Normalised {
    double loudness = 0;  // LUFS after the gain
    double peak = 0;      // dBFS after the gain
};
// Scales the buffer to `targetLufs`, or less when the peak would pass `ceilingDbfs`.
Normalised Normalise(Stereo& buffer, double targetLufs, double ceilingDbfs);

}  // namespace vt::sound

/*
 * Measures a stereo buffer in LUFS and peak dBFS and scales it towards a target, using the
 * K-weighting and two-stage gating of ITU-R BS.1770. Each channel is filtered and squared, the
 * squares are averaged over overlapping blocks, and the blocks that pass both gates give the
 * loudness. Normalise relies on both measurements and changes the buffer in place.
 */
#include "sound/Loudness.hpp"

#include <algorithm>
#include <cmath>

namespace vt::sound {

namespace {

// The K-weighting pre-filter (a high shelf, +4 dB above about 1.7 kHz) and the
// RLB high-pass, designed for our sample rate from their analogue prototypes
// (bilinear transform), which reproduces the standard's 48 kHz coefficients.
Biquad Shelf() {
    const double f0 = 1681.974450955533;
    const double gain = 3.999843853973347;
    const double q = 0.7071752369554196;
    const double k = std::tan(Pi * f0 / SampleRate);
    const double vh = std::pow(10.0, gain / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    Biquad f;
    f.b0 = (vh + vb * k / q + k * k) / a0;
    f.b1 = 2 * (k * k - vh) / a0;
    f.b2 = (vh - vb * k / q + k * k) / a0;
    f.a1 = 2 * (k * k - 1) / a0;
    f.a2 = (1 - k / q + k * k) / a0;
    return f;
}

Biquad RlbHighPass() {
    const double f0 = 38.13547087602444;
    const double q = 0.5003270373238773;
    const double k = std::tan(Pi * f0 / SampleRate);
    const double a0 = 1 + k / q + k * k;
    Biquad f;
    // The three coefficients sum to zero, so a constant offset in the signal adds nothing to the
    // loudness once the filter has settled.
    f.b0 = 1;
    f.b1 = -2;
    f.b2 = 1;
    f.a1 = 2 * (k * k - 1) / a0;
    f.a2 = (1 - k / q + k * k) / a0;
    return f;
}

// The filters carry state from sample to sample, so each call makes fresh ones and the channels do
// not affect each other.
std::vector<double> KWeightedSquares(const std::vector<float>& channel) {
    Biquad shelf = Shelf();
    Biquad highPass = RlbHighPass();
    std::vector<double> squares(channel.size());
    for (std::size_t i = 0; i < channel.size(); ++i) {
        const double y = highPass.Process(shelf.Process(channel[i]));
        squares[i] = y * y;
    }
    return squares;
}

// The logarithm of zero is avoided by a floor of -200. A mean square of 1 gives -0.691.
double ToLufs(double meanSquare) { return meanSquare <= 0 ? -200 : -0.691 + 10 * std::log10(meanSquare); }

}  // namespace

double IntegratedLoudness(const Stereo& buffer) {
    const auto left = KWeightedSquares(buffer.left);
    const auto right = KWeightedSquares(buffer.right);
    const std::size_t frames = buffer.Frames();
    // Blocks of 400 ms start every 100 ms. A shorter clip becomes one block of its full length,
    // and an empty one gives none.
    const std::size_t block = std::min<std::size_t>(frames, SampleRate * 4 / 10);
    const std::size_t step = std::max<std::size_t>(1, SampleRate / 10);
    std::vector<double> blocks;
    for (std::size_t start = 0; block > 0 && start + block <= frames; start += step) {
        double sum = 0;
        for (std::size_t i = start; i < start + block; ++i) {
            sum += left[i] + right[i];
        }
        blocks.push_back(sum / static_cast<double>(block));
    }
    // Averages the energy of the blocks above the threshold, not their decibels; 0 means that none
    // passed.
    const auto gated = [&](double threshold) {
        double sum = 0;
        int count = 0;
        for (const double b : blocks) {
            if (ToLufs(b) > threshold) {
                sum += b;
                ++count;
            }
        }
        return count == 0 ? 0.0 : sum / count;
    };
    const double absolute = gated(-70);
    if (absolute <= 0) {
        return -70;
    }
    // The second gate sits 10 LU below the first mean: a mean of -20 keeps blocks above -30, so
    // pauses do not pull the result down.
    const double relative = gated(ToLufs(absolute) - 10);
    return ToLufs(relative > 0 ? relative : absolute);
}

double PeakDbfs(const Stereo& buffer) {
    double peak = 0;
    for (std::size_t i = 0; i < buffer.Frames(); ++i) {
        peak = std::max({peak, static_cast<double>(std::abs(buffer.left[i])),
                         static_cast<double>(std::abs(buffer.right[i]))});
    }
    return peak <= 0 ? -200 : 20 * std::log10(peak);
}

Normalised Normalise(Stereo& buffer, double targetLufs, double ceilingDbfs) {
    const double loudness = IntegratedLoudness(buffer);
    const double peak = PeakDbfs(buffer);
    // The smaller gain wins. At loudness -20 and peak -3, a target of -16 asks for 4 dB, but a
    // ceiling of -1 allows 2, giving -18 and -1.
    const double gainDb = std::min(targetLufs - loudness, ceilingDbfs - peak);
    const double gain = std::pow(10.0, gainDb / 20);
    for (std::size_t i = 0; i < buffer.Frames(); ++i) {
        buffer.left[i] = static_cast<float>(buffer.left[i] * gain);
        buffer.right[i] = static_cast<float>(buffer.right[i] * gain);
    }
    // Computed from the gain, without measuring again.
    return {loudness + gainDb, peak + gainDb};
}

}  // namespace vt::sound

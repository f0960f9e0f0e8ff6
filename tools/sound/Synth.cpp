/*
 * Generates and shapes the raw sound: voices return mono buffers, Stereo::Mix adds them into a
 * stereo one, and the reverb and the loop fold then work on that buffer in place. Envelope::At is
 * evaluated afresh for each sample, whereas noise, filters and reverb parts carry state from one
 * sample to the next, so they must be fed in order. Nothing here limits the level, so sums may
 * pass 1.
 */
#include "sound/Synth.hpp"

#include <algorithm>
#include <cmath>

namespace vt::sound {

// Pans with equal power: the squares of both gains add up to gain². The centre gives each side
// about 0.707 of the gain, and -1 puts everything on the left. What runs past the end of the
// buffer is dropped, and a start beyond it adds nothing.
void Stereo::Mix(const std::vector<float>& mono, std::size_t start, double pan, double gain) {
    const double l = gain * std::cos((pan + 1) * Pi / 4);
    const double r = gain * std::sin((pan + 1) * Pi / 4);
    for (std::size_t i = 0; i < mono.size() && start + i < Frames(); ++i) {
        left[start + i] += static_cast<float>(mono[i] * l);
        right[start + i] += static_cast<float>(mono[i] * r);
    }
}

double Noise::Next() { return Uniform() * 2 - 1; }

double Noise::Uniform() {
    // The unsigned state wraps at 2^32 by design. Only its upper 24 bits are used, since the low
    // bits of such a generator repeat quickly. Dividing by 2^24 keeps the result below 1, which
    // callers rely on when they turn it into an index.
    _state = _state * 1664525u + 1013904223u;
    return (_state >> 8) / 16777216.0;
}

double Envelope::At(double t, double held) const {
    if (t < 0) {
        return 0;
    }
    double level = 0;
    // Stages of zero length are safe to pass: an attack or decay of 0 fails its comparison, so its
    // division is never reached.
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        level = 1 - (1 - sustain) * (t - attack) / decay;
    } else {
        level = sustain;
    }
    if (t > held) {
        const double into = t - held;
        // Asks for the level at the moment of release, with a longer hold so that the call doesn't
        // come back to this branch. A note let go during its attack thus fades from the level it
        // had reached. With sustain 0.7, release 1.2 and held 2.4, t = 3.0 gives 0.7 * (1 - 0.5) =
        // 0.35.
        const double atRelease = At(held, held + 1);
        return into >= release ? 0 : atRelease * (1 - into / release);
    }
    return level;
}

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz.
double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

std::vector<float> FmNote(double hz, double seconds, double ratio, double index, const Envelope& envelope,
                          double held) {
    const auto frames = static_cast<std::size_t>(seconds * SampleRate);
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double level = envelope.At(t, held);
        // The depth fades at its own fixed rate, whatever the envelope does: an index of 2.2 is
        // down to about 0.11 after half a second.
        const double mod = index * std::exp(-t * 6) * std::sin(2 * Pi * hz * ratio * t);
        out[i] = static_cast<float>(level * std::sin(2 * Pi * hz * t + mod));
    }
    return out;
}

std::vector<float> PadNote(double hz, double seconds, const Envelope& envelope, double held) {
    const auto frames = static_cast<std::size_t>(seconds * SampleRate);
    std::vector<float> out(frames);
    // Pairs of frequency factor and amplitude. The 1.004 partial beats slowly against the first,
    // 0.88 times a second at 220 Hz. The amplitudes add up to 1.28, so with the 0.6 below a pad
    // stays under 0.77.
    const double partials[][2] = {{1.0, 0.5}, {1.004, 0.35}, {2.0, 0.15}, {2.997, 0.08}, {0.5, 0.2}};
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double v = 0;
        for (const auto& [mult, amp] : partials) {
            v += amp * std::sin(2 * Pi * hz * mult * t);
        }
        out[i] = static_cast<float>(envelope.At(t, held) * v * 0.6);
    }
    return out;
}

// Dividing by a0 here lets Process do without it. `q` must not be 0 and `hz` should lie below half
// the sample rate. A constant signal passes with gain 1.
Biquad Biquad::LowPass(double hz, double q) {
    const double w = 2 * Pi * hz / SampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    Biquad f;
    f.b0 = (1 - c) / 2 / a0;
    f.b1 = (1 - c) / a0;
    f.b2 = (1 - c) / 2 / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

// Shares its poles with LowPass, but the b terms add up to 0, so a constant offset is removed.
Biquad Biquad::HighPass(double hz, double q) {
    const double w = 2 * Pi * hz / SampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    Biquad f;
    f.b0 = (1 + c) / 2 / a0;
    f.b1 = -(1 + c) / a0;
    f.b2 = (1 + c) / 2 / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

// Has gain 1 at `hz` and falls off on both sides; a larger `q` makes the band narrower.
Biquad Biquad::BandPass(double hz, double q) {
    const double w = 2 * Pi * hz / SampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    Biquad f;
    f.b0 = alpha / a0;
    f.b1 = 0;
    f.b2 = -alpha / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

double Biquad::Process(double x) {
    // Transposed direct form II.
    const double y = b0 * x + z1;
    // z1 needs the z2 of the previous sample, so it has to be updated first.
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
}

namespace {

// A delay line that feeds back on itself, so an input returns after `length` samples and again on
// each round, duller and quieter. The damping doesn't raise the level, so a feedback below 1 makes
// the echoes die out. `length` must not be 0, as the index wraps by it.
class Comb {
public:
    Comb(std::size_t length, double feedback) : _buffer(length, 0.0), _feedback(feedback) {}
    double Process(double x) {
        const double out = _buffer[_index];
        _store = out * 0.8 + _store * 0.2;  // a little damping
        _buffer[_index] = x + _store * _feedback;
        _index = (_index + 1) % _buffer.size();
        return out;
    }

private:
    std::vector<double> _buffer;
    double _feedback;
    double _store = 0;
    std::size_t _index = 0;
};

// Thickens the echoes: a single 1 comes out as -1 at once, 1 after `length` samples, then 0.5,
// 0.25 and so on.
class AllPass {
public:
    explicit AllPass(std::size_t length) : _buffer(length, 0.0) {}
    double Process(double x) {
        const double delayed = _buffer[_index];
        const double out = -x + delayed;
        _buffer[_index] = x + delayed * 0.5;
        _index = (_index + 1) % _buffer.size();
        return out;
    }

private:
    std::vector<double> _buffer;
    std::size_t _index = 0;
};

// Runs the combs side by side and the all-passes in a row, overwriting the channel. The unequal
// comb lengths, about 25 to 31 ms, keep the echoes from falling together, and `spread` makes the
// right side differ from the left. The tail sounds only as far as the buffer reaches.
void ReverbChannel(std::vector<float>& channel, double wet, double roomSize, std::size_t spread) {
    std::vector<Comb> combs;
    for (const std::size_t length : {1116u, 1188u, 1277u, 1356u}) {
        combs.emplace_back(length + spread, roomSize);
    }
    AllPass a(556 + spread);
    AllPass b(441 + spread);
    for (auto& sample : channel) {
        double sum = 0;
        for (auto& comb : combs) {
            sum += comb.Process(sample * 0.25);
        }
        const double out = b.Process(a.Process(sum));
        sample = static_cast<float>(sample * (1 - wet) + out * wet);
    }
}

}  // namespace

void Reverb(Stereo& buffer, double wet, double roomSize) {
    ReverbChannel(buffer.left, wet, roomSize, 0);
    ReverbChannel(buffer.right, wet, roomSize, 23);
}

void FoldLoop(Stereo& buffer, std::size_t loopFrames) {
    // The modulo lets a tail longer than the loop wrap more than once: with 1000 loop frames,
    // frames 1005 and 2005 both land on 5. `loopFrames` must be above 0.
    for (std::size_t i = loopFrames; i < buffer.Frames(); ++i) {
        buffer.left[i % loopFrames] += buffer.left[i];
        buffer.right[i % loopFrames] += buffer.right[i];
    }
    buffer.left.resize(loopFrames);
    buffer.right.resize(loopFrames);
}

}  // namespace vt::sound

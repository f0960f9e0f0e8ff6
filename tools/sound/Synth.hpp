#pragma once
// The few sound-making parts every piece is built from: a stereo buffer, an
// ADSR envelope, FM and additive voices, seeded noise, one-pole and biquad
// filters and a small Schroeder reverb. Everything runs at 44.1 kHz on floats,
// and every random choice comes from a fixed-seed generator, so a render is the
// same every time.

#include <cstdint>
#include <vector>

namespace vt::sound {

inline constexpr int SampleRate = 44100;
inline constexpr double Pi = 3.14159265358979323846;

struct Stereo {
    std::vector<float> left;
    std::vector<float> right;

    explicit Stereo(std::size_t frames = 0) : left(frames, 0.f), right(frames, 0.f) {}
    std::size_t Frames() const { return left.size(); }
    // Adds a mono signal at `start` with the pan (-1 left .. 1 right) and gain.
    void Mix(const std::vector<float>& mono, std::size_t start, double pan, double gain);
};

// A deterministic noise source (a linear congruential generator).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed) {}
    double Next();  // -1 .. 1
    double Uniform();  // 0 .. 1

private:
    std::uint32_t _state;
};

struct Envelope {
    double attack = 0.01;
    double decay = 0.2;
    double sustain = 0.5;
    double release = 0.3;
    // The level at time t of a note held for `held` seconds.
    double At(double t, double held) const;
};

double MidiToHz(double note);

// An FM voice: a carrier and one modulator whose index falls with the envelope
// (bright attack, soft tail: the marimba and bell sounds).
std::vector<float> FmNote(double hz, double seconds, double ratio, double index, const Envelope& envelope,
                          double held);
// A soft additive pad: a few detuned partials.
std::vector<float> PadNote(double hz, double seconds, const Envelope& envelope, double held);

// A biquad filter (RBJ cookbook), applied in place.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
    static Biquad LowPass(double hz, double q);
    static Biquad HighPass(double hz, double q);
    static Biquad BandPass(double hz, double q);
    double Process(double x);
};

// A Schroeder reverb (four combs, two all-passes) mixed in at `wet`.
void Reverb(Stereo& buffer, double wet, double roomSize);

// Folds what lies past `loopFrames` back onto the start (the reverb tail of the
// loop's end sounds over its beginning) and cuts the buffer to the loop.
void FoldLoop(Stereo& buffer, std::size_t loopFrames);

}  // namespace vt::sound

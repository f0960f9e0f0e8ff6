/*
 * Composes the music loops and effects as sample buffers and writes them out as sound files.
 * RenderAll takes one sound after another along the same path: a piece function mixes voices into
 * a Stereo, then Finish normalises that buffer, writes it as Ogg or WAV and reports its level. The
 * looping pieces allocate extra time past the loop, and FoldLoop has to be their last step, after
 * any Reverb. A piece that needs Noise seeds its own, so pieces don't disturb each other, but
 * within a piece the order of the draws decides the result.
 */
#include "sound/SoundBook.hpp"

#include <cmath>

#include "sound/Loudness.hpp"
#include "sound/SoundFiles.hpp"
#include "sound/Synth.hpp"

namespace vt::sound {

namespace fs = std::filesystem;

namespace {

constexpr double Ceiling = -1.5;  // dBFS of the highest sample: a margin under -1 dBFS true peak

// Turns seconds into a frame count or index, dropping the fraction: 0.5 s gives 22050. The time
// must not be negative, as the result is unsigned.
std::size_t At(double seconds) { return static_cast<std::size_t>(seconds * SampleRate); }

// Adds a short high noise burst (the shaker).
void Shaker(Stereo& out, Noise& noise, double start, double gain) {
    // The filter starts fresh for each burst, but the noise source is the caller's. A burst takes
    // one draw per sample, so changing its length also changes the random choices Daily makes
    // afterwards.
    Biquad hp = Biquad::HighPass(6000, 0.7);
    std::vector<float> burst(At(0.06));
    for (std::size_t i = 0; i < burst.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        burst[i] = static_cast<float>(hp.Process(noise.Next()) * std::exp(-t * 60));
    }
    out.Mix(burst, At(start), 0.3, gain);
}

// The daily loop: marimba-like plucks in D major pentatonic over a soft pad,
// a light shaker on the eighths. 20 bars of 4/4 at 100 bpm make 48 s.
Stereo Daily() {
    const double beat = 60.0 / 100;
    const int bars = 20;
    const double length = bars * 4 * beat;
    // The 3 s past the loop hold the last bar's pad, which runs 1.3 s beyond its bar, and the
    // reverb tail. Mix drops whatever lies beyond the buffer.
    Stereo out(At(length + 3));
    Noise noise(9601);
    const int pentatonic[] = {62, 64, 66, 69, 71, 74, 76, 78, 81};
    const int chords[][3] = {{50, 57, 62}, {47, 54, 59}, {43, 50, 55}, {45, 52, 57}};  // D Bm G A
    const Envelope pluck{0.003, 0.25, 0.0, 0.05};
    const Envelope pad{0.6, 0.5, 0.7, 1.2};
    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[bar % 4];
        for (int n : chord) {
            // The note number picks the side: 57 % 3 is 0 and goes to -0.3, while 50 and 62 leave
            // 2 and go to 0.3. The note is held for the bar, and its 1.2 s release overlaps the
            // next chord.
            out.Mix(PadNote(MidiToHz(n), 4 * beat + 1.3, pad, 4 * beat), At(bar * 4 * beat), (n % 3 - 1) * 0.3, 0.05);
        }
        // Two-bar phrases: the second answers the first, and every fourth bar rests a little.
        for (int eighth = 0; eighth < 8; ++eighth) {
            // In a fourth bar the last two eighths are skipped before Uniform is reached, so they
            // take no draw. Reordering this test would shift the draws that follow and give
            // another melody.
            if ((bar % 4 == 3 && eighth > 5) || noise.Uniform() < 0.18) {
                continue;
            }
            // The last term is 0 or 1, as Uniform stays below 1. In bar 1, eighth 2, the sum is 3
            // + 6 plus 0 or 1, which wraps to step 0 or 1, note 62 or 64. The modulus must match
            // the nine entries of `pentatonic`.
            const int step = (bar * 3 + eighth * (bar % 2 == 0 ? 2 : 3) + static_cast<int>(noise.Uniform() * 2)) % 9;
            const double start = bar * 4 * beat + eighth * beat / 2;
            out.Mix(FmNote(MidiToHz(pentatonic[step]), 0.6, 4.0, 2.2, pluck, 0.2), At(start),
                    eighth % 2 == 0 ? -0.25 : 0.25, 0.16);
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            Shaker(out, noise, bar * 4 * beat + eighth * beat / 2, eighth % 2 == 0 ? 0.05 : 0.03);
        }
        // A bass pluck on the first beat.
        out.Mix(FmNote(MidiToHz(chord[0] - 12), 1.0, 1.0, 1.0, Envelope{0.005, 0.4, 0.2, 0.3}, 0.6),
                At(bar * 4 * beat), 0, 0.2);
    }
    // The reverb needs the full buffer so that its tail exists past `length`. Folding first would
    // cut that room off, and the loop's start would lack the echo of its end.
    Reverb(out, 0.22, 0.78);
    FoldLoop(out, At(length));
    return out;
}

// A gull far off: a falling, wavering whistle.
std::vector<float> Gull() {
    std::vector<float> cry(At(0.5));
    double phase = 0;
    for (std::size_t i = 0; i < cry.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double hz = 1900 - 900 * t + 60 * std::sin(2 * Pi * 18 * t);
        // The phase is summed step by step because the pitch changes: multiplying the current `hz`
        // by t would bend the glide. Without the waver it falls from 1900 Hz to 1450 Hz over the
        // half second.
        phase += 2 * Pi * hz / SampleRate;
        cry[i] = static_cast<float>(std::sin(phase) * std::sin(Pi * t / 0.5));
    }
    return cry;
}

// The title loop: a music-box arpeggio over a warm pad, a distant gull. Ten
// bars of 3/4 at 75 bpm make 24 s.
Stereo Title() {
    const double beat = 60.0 / 75;
    const int bars = 10;
    const double length = bars * 3 * beat;
    Stereo out(At(length + 3));
    const int chords[][4] = {{62, 66, 69, 74}, {59, 62, 66, 71}, {55, 59, 62, 67}, {57, 61, 64, 69}, {62, 66, 69, 74}};
    const Envelope box{0.002, 0.8, 0.0, 0.2};
    const Envelope pad{0.8, 0.5, 0.8, 1.5};
    for (int bar = 0; bar < bars; ++bar) {
        // Each chord lasts two bars, so five chords fill the ten bars. The last chord equals the
        // first, which keeps the harmony still where the loop restarts.
        const auto& chord = chords[(bar / 2) % 5];
        for (int i = 0; i < 3; ++i) {
            out.Mix(PadNote(MidiToHz(chord[i] - 12), 3 * beat + 1.5, pad, 3 * beat), At(bar * 3 * beat), i * 0.3 - 0.3,
                    0.05);
        }
        for (int sixth = 0; sixth < 6; ++sixth) {
            // The arpeggio enters one chord tone later with each bar: bar 0 begins on chord[0],
            // bar 1 on chord[1], and bar 4 is back on chord[0].
            const int note = chord[(sixth + bar) % 4] + (sixth >= 4 ? 12 : 12);
            out.Mix(FmNote(MidiToHz(note), 1.2, 3.5, 1.6, box, 0.1), At(bar * 3 * beat + sixth * beat / 2),
                    sixth % 2 == 0 ? 0.3 : -0.1, 0.12);
        }
    }
    const auto gull = Gull();
    out.Mix(gull, At(5.0), -0.7, 0.03);
    out.Mix(gull, At(5.6), -0.7, 0.02);
    out.Mix(gull, At(17.2), 0.6, 0.025);
    Reverb(out, 0.3, 0.84);
    FoldLoop(out, At(length));
    return out;
}

// The end credits: a string pad and a bell melody. 14 bars of 4/4 at 84 bpm
// make 40 s, room to spare for the 21 s of credits.
Stereo Endroll() {
    const double beat = 60.0 / 84;
    const int bars = 14;
    const double length = bars * 4 * beat;
    Stereo out(At(length + 4));
    const int chords[][3] = {{50, 57, 62}, {55, 59, 62}, {47, 54, 59}, {45, 52, 57}};
    const int melody[] = {74, 76, 78, 81, 78, 76, 74, 71, 69, 71, 74, 76, 74, 0, 71, 69};
    const Envelope strings{1.2, 0.6, 0.8, 1.6};
    const Envelope bell{0.002, 1.2, 0.0, 0.3};
    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[bar % 4];
        for (int n : chord) {
            out.Mix(PadNote(MidiToHz(n), 4 * beat + 1.8, strings, 4 * beat), At(bar * 4 * beat), (n % 2) * 0.4 - 0.2,
                    0.07);
        }
        for (int half = 0; half < 2; ++half) {
            // Two notes a bar use up the 16 entries in 8 bars, so bar 8 starts the melody again
            // and bar 13 ends on entry 11. A 0 is a rest, as in bar 6, half 1 (entry 13); played
            // as a note it would be a tone of about 8 Hz.
            const int note = melody[(bar * 2 + half) % 16];
            if (note != 0) {
                out.Mix(FmNote(MidiToHz(note), 2.0, 3.5, 1.2, bell, 0.1), At(bar * 4 * beat + half * 2 * beat), 0.1, 0.14);
            }
        }
    }
    Reverb(out, 0.32, 0.86);
    FoldLoop(out, At(length));
    return out;
}

// A wooden door: a creak (a resonance gliding over filtered noise) and a thump.
Stereo Door() {
    Stereo out(At(0.5));
    Noise noise(303);
    std::vector<float> creak(At(0.32));
    for (std::size_t i = 0; i < creak.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // fmod keeps the fraction of the phase, 0 to 1, which is stretched to a sawtooth from -1
        // to 1. The factor on t stays between 90 and 270, so the phase is never negative and
        // fmod's result keeps that range.
        const double saw = std::fmod(t * (180 + 90 * std::sin(2 * Pi * 2.5 * t)), 1.0) * 2 - 1;
        creak[i] = static_cast<float>((saw * 0.6 + noise.Next() * 0.2) * std::sin(Pi * t / 0.32));
    }
    Biquad smooth = Biquad::LowPass(1800, 0.9);
    for (auto& s : creak) {
        s = static_cast<float>(smooth.Process(s));
    }
    out.Mix(creak, 0, -0.2, 0.6);
    std::vector<float> thump(At(0.18));
    for (std::size_t i = 0; i < thump.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // With t inside the bracket as well, the heard pitch is 90 - 240t: it drops from 90 Hz to
        // about 47 Hz in 0.18 s, by when the decay has left about 1% of the level.
        thump[i] = static_cast<float>(std::sin(2 * Pi * (90 - 120 * t) * t) * std::exp(-t * 25));
    }
    // The thump starts 0.01 s before the creak ends, so there is no gap between them, and it
    // finishes at 0.49 s, just inside the 0.5 s buffer.
    out.Mix(thump, At(0.31), 0.1, 0.9);
    return out;
}

// Three knocks on wooden steps, rising or falling.
Stereo Stairs(bool up) {
    Stereo out(At(0.8));
    Noise noise(up ? 404 : 505);
    for (int k = 0; k < 3; ++k) {
        // Going up gives 170, 215 and 260 Hz, going down the same three in reverse. The knocks
        // start at 0.05, 0.29 and 0.53 s, and the last is over at 0.69 s, within the buffer.
        const double hz = up ? 170 + k * 45 : 260 - k * 45;
        std::vector<float> knock(At(0.16));
        Biquad lp = Biquad::LowPass(1200, 0.8);
        for (std::size_t i = 0; i < knock.size(); ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            knock[i] = static_cast<float>((std::sin(2 * Pi * hz * t) * 0.8 + lp.Process(noise.Next()) * 0.5) *
                                          std::exp(-t * 32));
        }
        out.Mix(knock, At(0.05 + k * 0.24), (k - 1) * 0.2, 0.8);
    }
    return out;
}

// Rain: filtered noise with seeded drips, a 6 s loop.
Stereo Rain() {
    const double length = 6.0;
    Stereo out(At(length + 0.5));
    Noise noise(7007);
    // A Biquad remembers earlier samples, so each channel needs its own pair. Sharing one would
    // leak the left signal into the right.
    Biquad lowL = Biquad::LowPass(4500, 0.7);
    Biquad highL = Biquad::HighPass(350, 0.7);
    Biquad lowR = Biquad::LowPass(4500, 0.7);
    Biquad highR = Biquad::HighPass(350, 0.7);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        out.left[i] = static_cast<float>(highL.Process(lowL.Process(noise.Next())) * 0.3);
        out.right[i] = static_cast<float>(highR.Process(lowR.Process(noise.Next())) * 0.3);
    }
    for (int d = 0; d < 60; ++d) {
        // Drips start anywhere in the 6 s loop. One that starts near the end runs into the spare
        // 0.5 s, and FoldLoop carries the rest to the start.
        const double start = noise.Uniform() * length;
        const double hz = 1400 + noise.Uniform() * 1800;
        std::vector<float> drip(At(0.04));
        for (std::size_t i = 0; i < drip.size(); ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            drip[i] = static_cast<float>(std::sin(2 * Pi * (hz + 8000 * t) * t) * std::exp(-t * 90));
        }
        out.Mix(drip, At(start), noise.Next(), 0.25);
    }
    FoldLoop(out, At(length));
    return out;
}

// A soft bell for a Cockpit doll.
Stereo Note(int midi) {
    Stereo out(At(0.6));
    // Held for 0.5 s and released over 0.08 s, the note is silent by 0.58 s, before the 0.6 s
    // buffer cuts it off.
    out.Mix(FmNote(MidiToHz(midi), 0.6, 3.5, 1.4, Envelope{0.002, 0.5, 0.0, 0.08}, 0.5), 0, 0, 0.6);
    return out;
}

// Takes the buffer by value, so the gain is applied to Finish's own copy. `key` serves as both the
// reported name and the path below `out`, without its extension. `serial` matters only for music;
// the effects pass 0.
RenderedSound Finish(const fs::path& out, const std::string& key, Stereo buffer, double target, bool music,
                     int serial) {
    const Normalised level = Normalise(buffer, target, Ceiling);
    if (music) {
        WriteOgg(out / (key + ".ogg"), buffer, 0.5, serial);
    } else {
        WriteWav(out / (key + ".wav"), buffer);
    }
    // The length is read from the finished buffer, after the fold, so a loop reports its loop time
    // without the tail: 24 s for the title.
    return {key, static_cast<double>(buffer.Frames()) / SampleRate, level.loudness, level.peak};
}

}  // namespace

// Works strictly in sequence, and the list it returns has the order of the calls. An exception
// from a writer ends the run and leaves the files already finished in place. Each music loop gets
// a serial of its own, fixed here so that it doesn't change between runs.
std::vector<RenderedSound> RenderAll(const fs::path& out) {
    std::vector<RenderedSound> done;
    done.push_back(Finish(out, "audio/bgm/daily", Daily(), -18, true, 0x56540001));
    done.push_back(Finish(out, "audio/bgm/title", Title(), -18, true, 0x56540002));
    done.push_back(Finish(out, "audio/bgm/endroll", Endroll(), -18, true, 0x56540003));
    done.push_back(Finish(out, "audio/se/door", Door(), -16, false, 0));
    done.push_back(Finish(out, "audio/se/stair_up", Stairs(true), -16, false, 0));
    done.push_back(Finish(out, "audio/se/stair_down", Stairs(false), -16, false, 0));
    done.push_back(Finish(out, "audio/se/rain", Rain(), -24, false, 0));
    // Read in parallel with `notes`: i = 2 gives "audio/se/note-e" with note 76. The string also
    // holds a closing zero, so the loop counts to 7 and not to the array's size.
    const char names[] = "cdefgab";
    const int notes[] = {72, 74, 76, 77, 79, 81, 83};
    for (int i = 0; i < 7; ++i) {
        done.push_back(Finish(out, std::string("audio/se/note-") + names[i], Note(notes[i]), -16, false, 0));
    }
    return done;
}

contentcheck::BuildOptions::Generator SoundGenerator() {
    contentcheck::BuildOptions::Generator generator;
    generator.name = "sound";
    generator.version = SoundVersion;
    // Captures nothing, so the generator can outlive this function. The list from RenderAll is
    // dropped, the second path is ignored, and an exception passes on to whoever calls `run`.
    generator.run = [](const fs::path& out, const fs::path&) { RenderAll(out); };
    return generator;
}

}  // namespace vt::sound

// vt-sound --out <build>: synthesises every sound of the game into the build
// folder and prints each one's length, loudness and peak.
#include <fmt/format.h>

#include <iostream>
#include <string>

#include "sound/SoundBook.hpp"

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::cerr << "usage: vt-sound --out <build>\n";
        return 2;
    }
    try {
        for (const auto& sound : vt::sound::RenderAll(argv[2])) {
            std::cout << fmt::format("{:24} {:6.2f} s {:7.2f} LUFS {:6.2f} dBFS peak\n", sound.key, sound.seconds,
                                     sound.loudness, sound.peak);
        }
    } catch (const std::exception& error) {
        std::cerr << "vt-sound: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

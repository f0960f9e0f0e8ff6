#pragma once
// What the SDL back end's tests share: the library held open, the codec, the
// fonts of the system packages under the game's face keys, the software
// raster, golden images compared within a tolerance (8 a channel on at most
// 0.5 % of the pixels; VT_UPDATE_GOLDEN=1 rewrites the golden files), and the
// run of a shot program in a real window under a virtual display.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/MemorySource.hpp"
#include "engine/render/Image.hpp"
#include "sdl/ImageCodec.hpp"
#include "sdl/SdlFontCache.hpp"
#include "sdl/SdlLibrary.hpp"
#include "sdl/SdlRenderer.hpp"

namespace vt::test {

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline constexpr const char* DejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* IpaGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

class SdlWorld {
public:
    SdlWorld() {
        fonts.AddFile("fonts/ui-latin", ReadWholeFile(DejaVuSans));
        fonts.AddFile("fonts/ui-jp", ReadWholeFile(IpaGothic));
    }
    std::unique_ptr<sdl::SdlRenderer> Raster(int width = 1334, int height = 750) {
        return sdl::SdlRenderer::OpenSoftware({&files, codec, fonts}, width, height);
    }

    sdl::SdlLibrary library;
    engine::MemorySource files;
    sdl::ImageCodec codec;
    sdl::SdlFontCache fonts{&files};
};

// Runs a program in a real window under a virtual display and gives back what
// it printed (standard output and error). SDL's software renderer inside Xvfb,
// with an unaccelerated window surface so no GL driver loads, gives the same
// pixels on every machine; the dummy audio driver plays without a sound card.
// In the sanitizer build the child's leak report skips what the system
// libraries in `lsanSuppressions` keep for the whole process.
inline std::string RunInVirtualWindow(const std::string& programAndArguments, const std::string& lsanSuppressions,
                                      int& status) {
    const std::string command =
        "xvfb-run -a -s '-screen 0 1334x750x24' env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "
        "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 LSAN_OPTIONS=suppressions=" + lsanSuppressions + " " +
        programAndArguments + " 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return out;
    }
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        out += buffer;
    }
    status = pclose(pipe);
    return out;
}

struct ImageDifference {
    int differing = 0;  // pixels with a channel off by more than the tolerance
    int total = 0;
    bool sameSize = false;
    bool Within(double fraction) const {
        return sameSize && static_cast<double>(differing) <= fraction * static_cast<double>(total);
    }
};

inline ImageDifference Compare(const engine::Image& a, const engine::Image& b, int tolerance = 8) {
    ImageDifference difference;
    difference.sameSize = a.width == b.width && a.height == b.height;
    if (!difference.sameSize) {
        return difference;
    }
    difference.total = a.width * a.height;
    for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
        for (std::size_t c = 0; c < 4; ++c) {
            if (std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])) > tolerance) {
                ++difference.differing;
                break;
            }
        }
    }
    return difference;
}

// Compares a picture with tests/golden/<name>.png (rewritten under VT_UPDATE_GOLDEN=1).
inline void ExpectMatchesGolden(const engine::Image& image, const std::string& name, const sdl::ImageCodec& codec) {
    const std::string path = std::string(VT_GOLDEN_DIR) + "/" + name + ".png";
    const char* update = std::getenv("VT_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << codec.EncodePng(image);
        return;
    }
    const auto golden = codec.Decode(ReadWholeFile(path), path);
    ASSERT_TRUE(golden) << path << " is missing: run with VT_UPDATE_GOLDEN=1 to write it";
    const ImageDifference difference = Compare(image, *golden);
    EXPECT_TRUE(difference.Within(0.005)) << name << ": " << difference.differing << " of " << difference.total
                                          << " pixels differ (size matches: " << difference.sameSize << ")";
}

// Runs a program in a real window under a virtual display (RunInVirtualWindow,
// with the build's leak suppressions) that writes screenshots: each "{NAME}"
// in `programAndArguments` becomes the quoted path of a picture file in a
// fresh folder, and that picture must be the whole window (1334 x 750) and
// match the golden picture NAME. The program must exit with 0. Gives back
// what it printed, for the caller's own checks. (For the window tests, whose
// build names the suppression file.)
#ifdef VT_LSAN_SUPPRESSIONS
inline std::string ExpectWindowShotsMatchGoldens(const std::string& programAndArguments) {
    static int runs = 0;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("vt-shots-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    std::filesystem::create_directories(folder);
    std::string command = programAndArguments;
    std::vector<std::pair<std::string, std::string>> shots;  // file, golden
    for (std::size_t open = command.find('{'); open != std::string::npos; open = command.find('{', open)) {
        const std::size_t close = command.find('}', open);
        if (close == std::string::npos) {
            break;
        }
        const std::string golden = command.substr(open + 1, close - open - 1);
        const std::string file = (folder / (golden + ".png")).string();
        const std::string quoted = "'" + file + "'";
        command.replace(open, close - open + 1, quoted);
        open += quoted.size();
        shots.emplace_back(file, golden);
    }
    int status = 0;
    const std::string printed = RunInVirtualWindow(command, VT_LSAN_SUPPRESSIONS, status);
    EXPECT_EQ(status, 0) << printed;
    SdlWorld world;
    for (const auto& [file, golden] : shots) {
        const auto screenshot = world.codec.Decode(ReadWholeFile(file), file);
        EXPECT_TRUE(screenshot) << golden << " was not written; the program printed:\n" << printed;
        if (screenshot) {
            EXPECT_EQ(screenshot->width, 1334) << golden;
            EXPECT_EQ(screenshot->height, 750) << golden;
            ExpectMatchesGolden(*screenshot, golden, world.codec);
        }
    }
    std::filesystem::remove_all(folder);
    return printed;
}
#endif

}  // namespace vt::test

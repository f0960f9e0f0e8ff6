#pragma once
// How the program runs, from its command line:
//
//   vantorel [--headless] [--frames N] [--content DIR] [--until-title]
//
// --headless    no window and no sound device: the frames are drawn by the
//               software raster (captures and save pictures stay real), paced
//               at 60 a second; for tests and benchmarks.
// --frames N    stops after N frames (tests); otherwise the game runs until
//               the window is closed or the process is asked to stop.
// --content DIR the files shipped with the program (the packer's local/
//               folder: boot scene, fonts, texts, the room-entry table);
//               default: VT_LOCAL_CONTENT, else "local" beside the program.
// --until-title stops once the title screen has been shown (the boot
//               benchmark: launch to title).
// --save-drill  a test switch, not for players: starts a game and saves all the
//               time (app/SaveDrill.hpp), for the tests that kill the program
//               in the middle of its saves.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vt::app {

struct GameOptions {
    bool headless = false;
    std::optional<int> frames;
    std::filesystem::path localFiles;
    bool untilTitle = false;
    bool saveDrill = false;
};

// The options of a command line (without the program's name). `error` gets a
// message and the answer is empty when an argument is unknown or malformed;
// "--help" answers empty with an empty error.
std::optional<GameOptions> ParseArguments(const std::vector<std::string>& arguments, std::string& error,
                                          const std::filesystem::path& defaultLocalFiles);

std::string Usage();

}  // namespace vt::app

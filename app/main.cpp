// vantorel: the game.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Game.hpp"
#include "app/GameOptions.hpp"

namespace {

extern "C" void OnStopSignal(int) {
    // Needs no Game instance, so a signal may arrive before the game is built.
    vt::app::Game::RequestStop();
}

// The files shipped with the program: VT_LOCAL_CONTENT, else "local" beside it.
std::filesystem::path DefaultLocalFiles(const char* program) {
    // An empty variable counts as unset.
    if (const char* variable = std::getenv("VT_LOCAL_CONTENT"); variable != nullptr && *variable != '\0') {
        return variable;
    }
    std::error_code error;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
    // The resolved path of the running binary does not depend on how it was started; argv[0] is
    // only the fallback. A binary at /opt/game/vantorel gives /opt/game/local.
    return (error ? std::filesystem::path(program) : self).parent_path() / "local";
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<vt::app::GameOptions> options = vt::app::ParseArguments(
        std::vector<std::string>(argv + 1, argv + argc), error, DefaultLocalFiles(argv[0]));
    if (!options) {
        std::fputs(error.empty() ? "" : ("vantorel: " + error + "\n").c_str(), stderr);
        std::fputs(vt::app::Usage().c_str(), error.empty() ? stdout : stderr);
        // Asking for help is a success with the usage on stdout; a bad argument exits with 2 and
        // writes to stderr.
        return error.empty() ? 0 : 2;
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    vt::app::Game game(*options);
    return game.Run();
}

#pragma once
// The whole game for a long run: the local backend as a program of its own
// (vt-backend in a child process, so this process's memory and log are the
// game's alone) or, for a test that must see what reached it, in-process; a
// fresh data folder; and the game in-process, headless, on
// the manual clock stepped in step with real time (so the backend's answers
// and the game's timers agree), with the game's clock sped up by the frame
// scheduler's time scale.
//
//   SoakWorld world;
//   app::Game& game = world.StartGame();
//   world.Step(seconds(60), [&] { return game.TitleShown(); });
//
// Resident memory is read from /proc/self/statm; every log entry of the run is
// kept in a capture the test reads and clears as it goes.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/Game.hpp"
#include "backend/BackendOptions.hpp"
#include "log/Log.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "support/net/GameBackend.hpp"
#include "support/net/LocalBackendFixture.hpp"

namespace vt::soak {

// The packer's output for this build (catalog, bundles, local/).
std::filesystem::path PackedContent();

// The resident set of this process, in bytes.
std::uint64_t ResidentBytes();

// A whole number from the environment, else `fallback`.
std::int64_t EnvironmentNumber(const char* name, std::int64_t fallback);

class SoakWorld {
public:
    // The backend as a program.
    SoakWorld();
    // The backend in-process, its options changed by `adjust` first.
    explicit SoakWorld(const std::function<void(backend::BackendOptions&)>& adjust);
    ~SoakWorld();
    SoakWorld(const SoakWorld&) = delete;
    SoakWorld& operator=(const SoakWorld&) = delete;

    // The variables the game reads: its data folder, no settings file, and
    // every service address at this world's backend.
    std::map<std::string, std::string> variables;
    std::filesystem::path Home() const { return _home.Path(); }
    std::filesystem::path DataFolder() const { return _home.Path() / "data"; }
    // The in-process backend; null when it runs as a program.
    testing::LocalBackendFixture* InProcessBackend() { return _inProcess.get(); }
    log::Capture& Log() { return _log; }
    const log::Capture& Log() const { return _log; }

    // The game in-process over the packed content's shipped files; started.
    app::Game& StartGame();
    app::Game& Game() { return *_game; }
    void EndGame() { _game.reset(); }
    // The base address of the backend.
    const std::string& BaseUrl() const { return _baseUrl; }

    // Steps frames until `done` holds (asked after every frame); false when
    // `realLimit` ran out first or the game stopped.
    bool Step(std::chrono::milliseconds realLimit, const std::function<bool()>& done);

private:
    storage::TemporaryDataDirectory _home;
    log::Capture _log;
    std::unique_ptr<testing::BackendProgram> _program;
    std::unique_ptr<testing::LocalBackendFixture> _inProcess;
    std::unique_ptr<app::Game> _game;
    std::string _baseUrl;
    std::chrono::steady_clock::time_point _lastFrame;

    void PointVariablesAtBackend();
};

}  // namespace vt::soak

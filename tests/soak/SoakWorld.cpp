/*
 * Runs a game in this process against a local backend and steps it frame by frame in real time.
 * Each constructor starts one kind of backend, takes its address and fills `variables` from it.
 * StartGame then builds a game that looks its settings up in that map, and Step drives it, so
 * StartGame must come before Step.
 */
#include "SoakWorld.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

namespace vt::soak {

using namespace std::chrono_literals;

std::filesystem::path PackedContent() {
    return VT_SOAK_CONTENT_DIR;
}

std::uint64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0;
    std::uint64_t resident = 0;
    // statm counts in pages, resident set second; if the read fails, the result is 0.
    statm >> size >> resident;
    return resident * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

std::int64_t EnvironmentNumber(const char* name, std::int64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    // The whole text must parse: "12" gives 12, "12k" stops at the k and gives the fallback.
    return end != nullptr && *end == '\0' ? value : fallback;
}

namespace {

testing::GameContent ServedContent() {
    return {PackedContent(), std::filesystem::path(VT_SOAK_CONTENT_BUILD_DIR) / "tables"};
}

}  // namespace

SoakWorld::SoakWorld()
    : _program(std::make_unique<testing::BackendProgram>(VT_SOAK_BACKEND_PROGRAM, ServedContent(), _home.Path())) {
    _baseUrl = _program->BaseUrl();
    PointVariablesAtBackend();
}

SoakWorld::SoakWorld(const std::function<void(backend::BackendOptions&)>& adjust)
    : _inProcess(testing::ServeGameContent(ServedContent(), adjust)) {
    _baseUrl = _inProcess->BaseUrl();
    PointVariablesAtBackend();
}

void SoakWorld::PointVariablesAtBackend() {
    variables = testing::GameVariables(_baseUrl, DataFolder(), _home.Path() / "no-settings.json");
}

SoakWorld::~SoakWorld() {
    // The game ends first, while the backend, log capture and `variables` still exist.
    _game.reset();
}

app::Game& SoakWorld::StartGame() {
    app::GameOptions options;
    options.headless = true;
    options.localFiles = PackedContent() / "local";
    // Looks names up at call time through `this`, so edits to `variables` made before StartGame
    // count.
    _game = std::make_unique<app::Game>(options, app::GameClock::Manual, [this](std::string_view name) {
        const auto found = variables.find(std::string(name));
        return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
    EXPECT_TRUE(_game->Start());
    // Keeps startup time out of the first frame's step.
    _lastFrame = std::chrono::steady_clock::now();
    return *_game;
}

bool SoakWorld::Step(std::chrono::milliseconds realLimit, const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    while (!done()) {
        if (Clock::now() - start > realLimit) {
            return false;
        }
        // A frame is as long as the real time since the last one (1 to 100
        // ms, as on a slow phone), so the game never runs ahead of the
        // backend's clock.
        Clock::time_point now = Clock::now();
        if (now - _lastFrame < 1ms) {
            std::this_thread::sleep_for(1ms);
            now = Clock::now();
        }
        const auto step =
            std::clamp(std::chrono::duration_cast<std::chrono::milliseconds>(now - _lastFrame), 1ms, 100ms);
        // Time cut by the clamp or by rounding is dropped, not carried over: a 250 ms gap steps
        // 100 ms.
        _lastFrame = now;
        if (!_game->Frame(step)) {
            // The game stopped, but its last frame may have met the condition.
            return done();
        }
    }
    return true;
}

}  // namespace vt::soak

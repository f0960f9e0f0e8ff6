#include "SoakWorld.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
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
    return end != nullptr && *end == '\0' ? value : fallback;
}

BackendProgram::BackendProgram(const std::filesystem::path& folder) : _logFile(folder / "backend.log") {
    const std::filesystem::path portFile = folder / "backend.port";
    std::filesystem::remove(portFile);
    const std::string port = portFile.string();
    const std::string content = PackedContent().string();
    const std::string tables = (std::filesystem::path(VT_SOAK_CONTENT_BUILD_DIR) / "tables").string();
    const std::string log = _logFile.string();
    _pid = ::fork();
    if (_pid == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out >= 0) {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
        }
        ::execl(VT_SOAK_BACKEND_PROGRAM, VT_SOAK_BACKEND_PROGRAM, "--port", "0", "--port-file", port.c_str(),
                "--db", ":memory:", "--content", content.c_str(), "--tables", tables.c_str(), "--control",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    for (int i = 0; i < 3000 && _pid > 0; ++i) {
        std::ifstream in(portFile);
        int number = 0;
        if (in >> number && number > 0) {
            _baseUrl = "http://127.0.0.1:" + std::to_string(number);
            return;
        }
        std::this_thread::sleep_for(10ms);
    }
    ADD_FAILURE() << "vt-backend did not write its port; its log: " << log;
}

BackendProgram::~BackendProgram() {
    if (_pid > 0) {
        ::kill(_pid, SIGTERM);
        for (int i = 0; i < 500; ++i) {
            if (::waitpid(_pid, nullptr, WNOHANG) == _pid) {
                return;
            }
            std::this_thread::sleep_for(10ms);
        }
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
}

SoakWorld::SoakWorld() : _program(std::make_unique<BackendProgram>(_home.Path())) {
    _baseUrl = _program->BaseUrl();
    PointVariablesAtBackend();
}

SoakWorld::SoakWorld(const std::function<void(backend::BackendOptions&)>& adjust)
    : _inProcess(std::make_unique<testing::LocalBackendFixture>([&adjust](backend::BackendOptions& options) {
          options.contentDir = PackedContent();
          options.tablesDir = std::filesystem::path(VT_SOAK_CONTENT_BUILD_DIR) / "tables";
          if (adjust) {
              adjust(options);
          }
      })) {
    _baseUrl = _inProcess->BaseUrl();
    PointVariablesAtBackend();
}

void SoakWorld::PointVariablesAtBackend() {
    variables = {
        {"VT_DATA_DIR", DataFolder().string()},
        {"VT_SETTINGS", (_home.Path() / "no-settings.json").string()},
        {"VT_CLOUD_BASE_URL", _baseUrl},
        {"VT_STORAGE_DOWNLOAD_URL", _baseUrl + "/2/files/download"},
        {"VT_BUG_REPORT_WEBHOOK_URL", _baseUrl + "/api/v7/webhooks/000000000000000000/local-webhook-token"},
        {"VT_TABLES_API_HOST", _baseUrl},
    };
}

SoakWorld::~SoakWorld() {
    _game.reset();
}

app::Game& SoakWorld::StartGame() {
    app::GameOptions options;
    options.headless = true;
    options.localFiles = PackedContent() / "local";
    _game = std::make_unique<app::Game>(options, app::GameClock::Manual, [this](std::string_view name) {
        const auto found = variables.find(std::string(name));
        return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
    EXPECT_TRUE(_game->Start());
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
        _lastFrame = now;
        if (!_game->Frame(step)) {
            return done();
        }
    }
    return true;
}

}  // namespace vt::soak

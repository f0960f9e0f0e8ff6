/*
 * Starts the local backend for a game run, in this process through LocalBackendFixture or as a
 * child process, and builds the map of variables that points the game at it. BackendProgram forks
 * and executes the program, polls its port file to learn the base URL, and stops and reaps the
 * child in its destructor.
 */
#include "support/net/GameBackend.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

namespace vt::testing {

using namespace std::chrono_literals;

std::unique_ptr<LocalBackendFixture> ServeGameContent(const GameContent& content,
                                                      const std::function<void(backend::BackendOptions&)>& adjust) {
    return std::make_unique<LocalBackendFixture>([&](backend::BackendOptions& options) {
        options.contentDir = content.packed;
        options.tablesDir = content.tables;
        // Runs after the two folders are set, so a caller can override them; an empty function is
        // skipped because calling one throws.
        if (adjust) {
            adjust(options);
        }
    });
}

std::map<std::string, std::string> GameVariables(const std::string& baseUrl, const std::filesystem::path& dataFolder,
                                                 const std::filesystem::path& settingsFile) {
    return {
        {"VT_DATA_DIR", dataFolder.string()},
        {"VT_SETTINGS", settingsFile.string()},
        {"VT_CLOUD_BASE_URL", baseUrl},
        {"VT_STORAGE_DOWNLOAD_URL", baseUrl + "/2/files/download"},
        {"VT_BUG_REPORT_WEBHOOK_URL", baseUrl + "/api/v7/webhooks/000000000000000000/local-webhook-token"},
        {"VT_TABLES_API_HOST", baseUrl},
    };
}

BackendProgram::BackendProgram(const std::filesystem::path& program, const GameContent& content,
                               const std::filesystem::path& folder)
    : _logFile(folder / "backend.log") {
    // Port 0 lets the system choose a free port; the program writes the one
    // it listens on to the port file once it accepts connections.
    const std::filesystem::path portFile = folder / "backend.port";
    // A port file left in the folder by an earlier run would otherwise be read as this child's
    // port.
    std::filesystem::remove(portFile);
    // The strings are built before the fork: in a process with several threads, the child should
    // make only async-signal-safe calls until it executes the program, which rules out allocating.
    const std::string path = program.string();
    const std::string port = portFile.string();
    const std::string packed = content.packed.string();
    const std::string tables = content.tables.string();
    const std::string log = _logFile.string();
    _pid = ::fork();
    if (_pid == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out >= 0) {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
        }
        ::execl(path.c_str(), path.c_str(), "--port", "0", "--port-file", port.c_str(), "--db", ":memory:",
                "--content", packed.c_str(), "--tables", tables.c_str(), "--control", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // 3000 tries 10 ms apart make the 30 s limit. A failed fork leaves _pid at -1, so the loop is
    // skipped and the failure is added at once.
    for (int i = 0; i < 3000 && _pid > 0; ++i) {
        std::ifstream in(portFile);
        int number = 0;
        // A missing or still empty file fails the read and is tried again.
        if (in >> number && number > 0) {
            _baseUrl = "http://127.0.0.1:" + std::to_string(number);
            return;
        }
        std::this_thread::sleep_for(10ms);
    }
    ADD_FAILURE() << path << " did not write its port; its log: " << log;
}

BackendProgram::~BackendProgram() {
    if (_pid <= 0) {
        return;
    }
    ::kill(_pid, SIGTERM);
    // 500 polls of 10 ms give the child 5 s to end; waitpid returns its pid once it has exited and
    // reaps it, so no zombie is left.
    for (int i = 0; i < 500; ++i) {
        if (::waitpid(_pid, nullptr, WNOHANG) == _pid) {
            return;
        }
        std::this_thread::sleep_for(10ms);
    }
    ::kill(_pid, SIGKILL);
    ::waitpid(_pid, nullptr, 0);
}

}  // namespace vt::testing

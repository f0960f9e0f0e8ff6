#pragma once
// The local backend for a whole-game run and the variables that point the
// game at it. The backend serves the content as the packer ships it and the
// designer tables; it runs in-process (a test can then see what reached it)
// or as the vt-backend program in a child process (the test's own memory and
// log are then the game's alone).
//
//   testing::GameContent content{packed, tables};
//   auto backend = testing::ServeGameContent(content);
//   variables = testing::GameVariables(backend->BaseUrl(), home / "data", home / "no-settings.json");

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "backend/BackendOptions.hpp"
#include "support/net/LocalBackendFixture.hpp"

namespace vt::testing {

// What the backend serves: the packer's output (catalog, bundles) and the
// content build's designer tables.
struct GameContent {
    std::filesystem::path packed;
    std::filesystem::path tables;
};

// The local backend in-process on a free loopback port, serving `content`;
// `adjust` changes its options before it starts.
std::unique_ptr<LocalBackendFixture> ServeGameContent(
    const GameContent& content, const std::function<void(backend::BackendOptions&)>& adjust = {});

// The variables the game reads to play against the backend at `baseUrl`: its
// data folder, a settings file that does not exist (so only these count) and
// every service address.
std::map<std::string, std::string> GameVariables(const std::string& baseUrl, const std::filesystem::path& dataFolder,
                                                 const std::filesystem::path& settingsFile);

// The program `program` (vt-backend) on a free loopback port, serving
// `content` from an in-memory database, with its control routes; its log (one
// line a request) goes to `folder`/backend.log. Stopped with SIGTERM (SIGKILL
// after 5 s) when this goes.
class BackendProgram {
public:
    BackendProgram(const std::filesystem::path& program, const GameContent& content, const std::filesystem::path& folder);
    ~BackendProgram();
    BackendProgram(const BackendProgram&) = delete;
    BackendProgram& operator=(const BackendProgram&) = delete;

    // "http://127.0.0.1:<port>"; empty when the program did not come up
    // within 30 s (a test failure is added then).
    const std::string& BaseUrl() const { return _baseUrl; }
    std::filesystem::path LogFile() const { return _logFile; }

private:
    std::filesystem::path _logFile;
    pid_t _pid = -1;
    std::string _baseUrl;
};

}  // namespace vt::testing

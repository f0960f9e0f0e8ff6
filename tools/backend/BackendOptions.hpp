#pragma once
// How the local backend runs: where it listens, where it keeps its data, what
// it serves and which limits and faults it applies. Read from the command line
// of `vt-backend`, or filled in by tests that run the backend in-process.
//
//   vt-backend --host 127.0.0.1 --port 0 --port-file F --db FILE|:memory:
//              [--content DIR] [--tables DIR] [--title LOCAL] [--title-data FILE]
//              [--storage-token T] [--webhook ID/TOKEN] [--table-key K]
//              [--tables-seed FILE] [--user-data-rate 10/15s] [--faults FILE]
//              [--control] [--reports-dir DIR] [--threads 16]

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vt::backend {

class OptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RateLimit {
    int count = 10;
    std::chrono::milliseconds window{15'000};
};

// One request as it arrived, for a test that watches them (BackendOptions::observe).
struct ReceivedRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;
    // The raw body; of a multipart body, each part's name, file name and data
    // one after the other.
    std::string body;
};

struct BackendOptions {
    // Loopback only: the backend holds no real accounts and is never reachable
    // from another machine.
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port
    std::optional<std::filesystem::path> portFile;
    std::string db = ":memory:";
    std::optional<std::filesystem::path> contentDir;
    std::optional<std::filesystem::path> tablesDir;
    std::string title = "LOCAL";
    std::optional<std::filesystem::path> titleDataFile;
    std::string storageToken = "local-storage-token";
    std::string webhook = "000000000000000000/local-webhook-token";
    std::string tableKey = "local-table-key";
    std::optional<std::filesystem::path> tablesSeed;
    RateLimit userDataRate;
    std::optional<std::filesystem::path> faultsFile;
    bool control = false;
    std::optional<std::filesystem::path> reportsDir;
    int threads = 16;
    // Called on the server's threads with every request to a service route
    // before it is answered; tests that run the backend in-process set it to
    // see what the game sent. Never set from the command line, and nothing it
    // sees is kept or logged by the backend.
    std::function<void(const ReceivedRequest&)> observe;

    // Throws OptionsError naming the bad option.
    static BackendOptions Parse(const std::vector<std::string>& arguments);
    // "10/15s", "20/1s", "5/500ms".
    static RateLimit ParseRate(const std::string& text);
};

}  // namespace vt::backend

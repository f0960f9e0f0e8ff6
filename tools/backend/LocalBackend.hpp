#pragma once
// The local backend: a small server of our own that speaks the HTTP of the
// services the game talks to, so the game and its tests run end to end on one
// machine. It serves the cloud backend's client calls (device login, title
// data, catalog, user data with the service's limits), the bug reporter's chat
// webhook, the table service of the development tools and, with `--control`,
// the control routes tests and developers use (health, faults, the request
// log, title data, session expiry, a player's data, an echo), and the content
// storage's download of the files under `--content`.
//
// It listens on loopback only, on a free port when asked for port 0 (written to
// the port file once it listens). Faults (FaultRules) make it slow, failing or
// garbling on purpose. No header or body is ever logged.
//
// Start() returns once the server accepts connections; Stop() (or the
// destructor) ends it and waits for its threads. Another service's routes (the
// content storage, the webhook, the table service) plug in through Route().

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/BackendOptions.hpp"
#include "backend/BackendStore.hpp"
#include "backend/FaultRules.hpp"
#include "backend/RequestLog.hpp"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace vt::backend {

// Which service a route belongs to: its errors use that service's own body.
// Control routes are never faulted; the echo is, with a plain JSON error body.
enum class Service { Cloud, Control, Echo, Webhook, Tables, Storage };

// One part of a multipart body, in the order it arrived.
struct ReceivedPart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string data;
};

// What a route received beyond the request itself (for routes that read their
// body as it arrives), and what its handler tells the request log.
struct Exchange {
    std::string body;
    std::vector<ReceivedPart> parts;
    bool multipart = false;

    std::string player;
    std::string keys;
};

class LocalBackend {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&, Exchange&)>;

    explicit LocalBackend(BackendOptions options);
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    // Binds, seeds the store, starts serving and writes the port file. Throws
    // std::runtime_error when it cannot.
    void Start();
    void Stop();
    bool IsRunning() const { return _running.load(); }

    int Port() const { return _port; }
    // "http://127.0.0.1:<port>".
    std::string BaseUrl() const;

    // Replaces the fault rules (also PUT /_backend/faults).
    void SetFaults(FaultRules rules);
    void SetFaults(std::string_view json) { SetFaults(FaultRules::Parse(json)); }
    std::vector<RequestRecord> Requests(std::uint64_t since = 0) const { return _log.Since(since); }

    BackendStore& Store() { return *_store; }
    const BackendOptions& Options() const { return _options; }

    // Adds a route; `pattern` is a cpp-httplib path pattern. Routes whose
    // pattern holds a capture are logged by their pattern, not their path.
    // `logPath`, when given, is what the request log shows instead (a path that
    // carries a secret, such as the webhook's token).
    void Route(const std::string& method, const std::string& pattern, Service service,
               Handler handler, std::string logPath = {});
    // The same for a route that needs the raw body, or multipart parts in the
    // order they arrived (cpp-httplib's part map keeps them by name); POST and
    // PATCH only.
    void RouteReadingBody(const std::string& method, const std::string& pattern, Service service,
                          Handler handler, std::string logPath = {});

private:
    void InstallCloudRoutes();
    void InstallControlRoutes();
    void InstallWebhookRoutes();
    void InstallTableRoutes();
    void InstallStorageRoutes();
    void Seed();
    void SeedTables(const std::filesystem::path& file);
    void Handle(const std::string& method, const std::string& pattern, Service service,
                const Handler& handler, const httplib::Request& request,
                httplib::Response& response, Exchange exchange, const std::string& logPath);
    // The error body of an injected status, in the service's own form.
    static void InjectedError(Service service, int status, httplib::Response& response);
    void Sleep(std::chrono::milliseconds span) const;
    std::int64_t ElapsedMs() const;

    // The cloud's answers, shared by the routes and the injected faults.
    static void CloudError(httplib::Response& response, int httpCode, const std::string& error,
                           int errorCode, const std::string& message,
                           const std::string& detailsJson = "");
    bool UserDataRateExceeded(const std::string& playerId, double& retryAfterSeconds);

    BackendOptions _options;
    std::unique_ptr<BackendStore> _store;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::atomic<bool> _running{false};
    std::atomic<bool> _stopping{false};
    int _port = 0;
    std::chrono::steady_clock::time_point _started = std::chrono::steady_clock::now();

    std::mutex _faultsMutex;
    std::shared_ptr<FaultRules> _faults = std::make_shared<FaultRules>();
    RequestLog _log;

    std::mutex _rateMutex;
    std::map<std::string, std::deque<std::chrono::steady_clock::time_point>> _updates;

    // The table service's list cursors handed out: cursor to (base, table, position).
    struct TableCursor {
        std::string base;
        std::string table;
        std::int64_t position = 0;
    };
    std::mutex _cursorMutex;
    std::map<std::string, TableCursor> _cursors;
};

}  // namespace vt::backend

/*
 * Runs an HTTP server on a loopback address that answers in place of several services and can
 * spoil its answers on purpose. Start() fills the store, registers the routes, binds the port and
 * listens on a thread of its own; Stop() ends that in reverse. Route() and RouteReadingBody() wrap
 * a handler so that its requests pass through Handle(), which picks a fault, runs the handler or
 * injects an error, alters the answer and logs the exchange. Requests run on pool threads, so the
 * fault rules sit behind a mutex and a shared pointer and can be replaced while serving.
 */
#include "backend/LocalBackend.hpp"

#include <httplib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "log/Log.hpp"
#include "storage/Files.hpp"

namespace vt::backend {
namespace {

using Json = nlohmann::json;

bool IsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

// Binary mode keeps the bytes as they are on every platform. The exception for an unreadable file
// travels through Seed() and makes Start() fail.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Bytes that are no JSON, for the `garbage` fault.
constexpr std::string_view GarbageBody = "<html><body>\x01\x02 garbage \xff\xfe</body></html>";

}  // namespace

// The store is built from _options.db, not from the parameter, which has been moved from by then.
// This relies on _options being declared before _store.
LocalBackend::LocalBackend(BackendOptions options)
    : _options(std::move(options)), _store(std::make_unique<BackendStore>(_options.db)) {}

// The thread must be joined before the members go: destroying a joinable std::thread ends the
// program, and the route lambdas hold this pointer.
LocalBackend::~LocalBackend() {
    Stop();
}

// An IPv6 address needs brackets in a URL, or its colons would run into the port. The port is
// known only once Start() has bound it.
std::string LocalBackend::BaseUrl() const {
    const std::string host = _options.host == "::1" ? "[::1]" : _options.host;
    return "http://" + host + ":" + std::to_string(_port);
}

// Swaps in a new object instead of changing the old one. A request already matching holds its own
// pointer, so the old rules live until it is done.
void LocalBackend::SetFaults(FaultRules rules) {
    const std::scoped_lock lock(_faultsMutex);
    _faults = std::make_shared<FaultRules>(std::move(rules));
}

// Counts from the construction of this object, not from Start(), so log times keep growing over a
// restart.
std::int64_t LocalBackend::ElapsedMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 _started)
        .count();
}

void LocalBackend::Sleep(std::chrono::milliseconds span) const {
    // In slices, so that Stop() never waits out a long injected delay.
    const auto end = std::chrono::steady_clock::now() + span;
    // Each slice is 10 ms or the rest of the span, whichever is shorter: 25 ms is slept as about
    // 10, 10 and 5. Once _stopping is set, the delay ends after the current slice.
    while (!_stopping.load() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            std::chrono::milliseconds(10), end - std::chrono::steady_clock::now()));
    }
}

// Runs on each Start() that gets past its checks, so after a Stop() the files are read again and
// overwrite the entries of the same name. A faults file also replaces rules set before the start.
void LocalBackend::Seed() {
    if (_options.tablesDir) {
        for (const auto& entry : std::filesystem::directory_iterator(*_options.tablesDir)) {
            // The file name without its extension becomes the item's key: "Items.json" is stored
            // as "Items". Subdirectories are not entered.
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                _store->SetCatalogItem(entry.path().stem().string(), ReadText(entry.path()));
            }
        }
    }
    if (_options.titleDataFile) {
        const Json data = Json::parse(ReadText(*_options.titleDataFile));
        for (const auto& [key, value] : data.items()) {
            // Values are stored as text. A JSON string goes in without its quotes, anything else
            // as its JSON form: 5 becomes "5", and an object becomes its serialized text.
            _store->SetTitleData(key, value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    // Ensures the key exists without overwriting a value that the store already holds.
    if (!_store->TitleData().contains("MaintenanceInfo")) {
        _store->SetTitleData("MaintenanceInfo", "");
    }
    if (_options.tablesSeed) {
        SeedTables(*_options.tablesSeed);
    }
    // Comes last because parsing starts the clock for "forMs", and reading the other files should
    // not use up that time.
    if (_options.faultsFile) {
        SetFaults(FaultRules::Parse(ReadText(*_options.faultsFile)));
    }
}

// The order matters: the host is checked before anything is touched, the store is filled before a
// request can arrive, and the routes are in place before the port is bound. A second call while
// running does nothing.
void LocalBackend::Start() {
    if (_running.load()) {
        return;
    }
    if (!IsLoopback(_options.host)) {
        throw std::runtime_error("the local backend listens on loopback only, not on " +
                                 _options.host);
    }
    Seed();
    _server = std::make_unique<httplib::Server>();
    const int threads = _options.threads;
    // The server takes ownership of the pool returned here, hence the bare new.
    _server->new_task_queue = [threads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(threads));
    };
    // An idle connection occupies a pool thread, so it is let go after two seconds. The body limit
    // below is 64 MiB (64 * 1,048,576 bytes).
    _server->set_keep_alive_timeout(2);
    _server->set_payload_max_length(64u << 20);
    InstallCloudRoutes();
    InstallWebhookRoutes();
    InstallTableRoutes();
    InstallStorageRoutes();
    if (_options.control) {
        InstallControlRoutes();
    }
    // bind_to_any_port() returns the chosen port or a negative number, bind_to_port() only success
    // or failure. Both are brought to one form here: a positive port, or -1.
    _port = _options.port == 0 ? _server->bind_to_any_port(_options.host)
                               : (_server->bind_to_port(_options.host, _options.port)
                                      ? _options.port
                                      : -1);
    if (_port <= 0) {
        _server.reset();
        throw std::runtime_error("the local backend cannot listen on " + _options.host + ":" +
                                 std::to_string(_options.port));
    }
    // Still true after an earlier Stop(); left so, it would cut every injected delay to nothing.
    _stopping = false;
    // listen_after_bind() blocks until the server is stopped, so it needs its own thread. The loop
    // below waits for up to ten seconds until that thread is serving.
    _thread = std::thread([this] { _server->listen_after_bind(); });
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!_server->is_running()) {
        if (std::chrono::steady_clock::now() > limit) {
            _server->stop();
            _thread.join();
            _server.reset();
            throw std::runtime_error("the local backend did not start listening");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    _running = true;
    // Written only now, so whoever waits for the file can connect as soon as it appears.
    if (_options.portFile) {
        const std::string text = std::to_string(_port) + "\n";
        // A bare name such as "port.txt" has no parent path; the current directory stands in for
        // it.
        const std::filesystem::path directory = _options.portFile->parent_path().empty()
                                                    ? std::filesystem::path(".")
                                                    : _options.portFile->parent_path();
        storage::WriteWholeFile(directory, *_options.portFile,
                                std::span(reinterpret_cast<const std::uint8_t*>(text.data()),
                                          text.size()));
    }
    log::Info("The local backend listens on {}", BaseUrl());
}

// Tests _server and not _running, so it does nothing before a start, after a failed one or when
// called twice. _stopping is set first to wake handlers in Sleep(), and the server object is freed
// only after the join because the thread is still using it.
void LocalBackend::Stop() {
    if (!_server) {
        return;
    }
    _stopping = true;
    _server->stop();
    if (_thread.joinable()) {
        _thread.join();
    }
    _server.reset();
    _running = false;
}

// Needs _server, which exists only from within Start() until Stop(). The lambda keeps copies of
// the strings and the handler, since it runs long after this call has returned. The server has
// already read any body into request.body.
void LocalBackend::Route(const std::string& method, const std::string& pattern, Service service,
                         Handler handler, std::string logPath) {
    auto run = [this, method, pattern, service, handler = std::move(handler),
                logPath = std::move(logPath)](const httplib::Request& request,
                                              httplib::Response& response) {
        Handle(method, pattern, service, handler, request, response, Exchange{}, logPath);
    };
    if (method == "GET") {
        _server->Get(pattern, run);
    } else if (method == "POST") {
        _server->Post(pattern, run);
    } else if (method == "PUT") {
        _server->Put(pattern, run);
    } else if (method == "PATCH") {
        _server->Patch(pattern, run);
    } else {
        throw std::logic_error("no such method: " + method);
    }
}

// Here the body is read in full before Handle() runs, so a delay or an injected status takes
// effect only after the upload has arrived. request.body stays empty; the content is in the
// Exchange.
void LocalBackend::RouteReadingBody(const std::string& method, const std::string& pattern,
                                    Service service, Handler handler, std::string logPath) {
    auto run = [this, method, pattern, service, handler = std::move(handler),
                logPath = std::move(logPath)](
                   const httplib::Request& request, httplib::Response& response,
                   const httplib::ContentReader& reader) {
        Exchange exchange;
        if (request.is_multipart_form_data()) {
            exchange.multipart = true;
            reader(
                [&exchange](const httplib::MultipartFormData& part) {
                    exchange.parts.push_back({part.name, part.filename, part.content_type, {}});
                    return true;
                },
                [&exchange](const char* data, std::size_t size) {
                    // A part's data may come in several pieces. They follow the callback that
                    // opened the part, so the last entry is the one they belong to.
                    exchange.parts.back().data.append(data, size);
                    return true;
                });
        } else {
            reader([&exchange](const char* data, std::size_t size) {
                exchange.body.append(data, size);
                return true;
            });
        }
        Handle(method, pattern, service, handler, request, response, std::move(exchange),
               logPath);
    };
    if (method == "POST") {
        _server->Post(pattern, run);
    } else if (method == "PATCH") {
        _server->Patch(pattern, run);
    } else {
        throw std::logic_error("a body is read on POST and PATCH only, not " + method);
    }
}

// The order of the steps decides how faults combine: delay, then injected status or handler, then
// garbage, short, and finally truncate or drop. Control requests are neither observed nor faulted,
// but they are logged like the others.
void LocalBackend::Handle(const std::string& method, const std::string& pattern, Service service,
                          const Handler& handler, const httplib::Request& request,
                          httplib::Response& response, Exchange exchange,
                          const std::string& logPath) {
    if (_options.observe && service != Service::Control) {
        // Only one of the two bodies is filled, depending on how the route was added, so joining
        // them gives the whole. The observer runs on the request's thread and also sees requests
        // that a fault then keeps from the handler.
        ReceivedRequest received{method, request.path, {}, request.body + exchange.body};
        for (const auto& [name, value] : request.headers) {
            received.headers.emplace_back(name, value);
        }
        for (const ReceivedPart& part : exchange.parts) {
            received.body += part.name + part.fileName + part.data;
        }
        _options.observe(received);
    }
    std::optional<Fault> fault;
    std::string faultError;
    if (service != Service::Control) {
        // A fault in the header takes the place of the rules: Match() is not called, so their
        // counters do not move. With the control routes off, the header is ignored.
        if (_options.control && request.has_header("X-VT-Fault")) {
            try {
                fault = Fault::ParseHeader(request.get_header_value("X-VT-Fault"));
            } catch (const FaultRulesError& error) {
                faultError = error.what();
            }
        } else {
            std::shared_ptr<FaultRules> rules;
            {
                // Held just long enough to copy the pointer; Match() does its own locking.
                const std::scoped_lock lock(_faultsMutex);
                rules = _faults;
            }
            fault = rules->Match(method, request.path);
        }
    }

    if (!faultError.empty()) {
        response.status = 400;
        response.set_content(Json{{"error", faultError}}.dump(), "application/json");
    } else {
        if (fault && fault->delayMs) {
            Sleep(std::chrono::milliseconds(*fault->delayMs));
        }
        if (fault && fault->status) {
            const int status = *fault->status;
            // The header gets whole seconds, the cloud body below the exact value: 1.5 becomes "1"
            // here and 1.5 there. Without a status, retryAfter has no effect.
            if (fault->retryAfter) {
                response.set_header("Retry-After",
                                    std::to_string(static_cast<long long>(*fault->retryAfter)));
            }
            if (service == Service::Cloud) {
                if (status == 429) {
                    CloudError(response, 429, "APIClientRequestRateLimitExceeded", 1199,
                               "The request rate limit was exceeded.");
                } else if (status >= 500) {
                    CloudError(response, status, "InternalServerError", 1110,
                               "An internal error occurred.");
                } else {
                    CloudError(response, status, "InvalidParams", 1000, "An injected error.");
                }
                if (fault->retryAfter) {
                    // CloudError() has already written its body as text, so it is parsed again to
                    // add one more member.
                    Json body = Json::parse(response.body);
                    body["retryAfterSeconds"] = *fault->retryAfter;
                    response.set_content(body.dump(), "application/json");
                }
            } else {
                InjectedError(service, status, response);
            }
        } else {
            try {
                handler(request, response, exchange);
            } catch (const std::exception& error) {
                log::Warning("The local backend failed on {} {}: {}", method, pattern,
                             error.what());
                // An exception from a handler gets the cloud's error form, whichever service the
                // route belongs to.
                CloudError(response, 500, "InternalServerError", 1110, "An internal error occurred.");
            }
        }
        // Status and content type stay as they were, so the client meets the bad bytes where it
        // expects a proper answer. This comes before the cut below: garbage with short=5 sends
        // "<html".
        if (fault && fault->garbage) {
            const std::string type = response.get_header_value("Content-Type");
            response.set_content(std::string(GarbageBody),
                                 type.empty() ? "application/json" : type.c_str());
        }
        // The new body gets a matching length, so the client sees a complete answer. A limit at or
        // above the body's size changes nothing.
        if (fault && fault->shortTo && *fault->shortTo < response.body.size()) {
            const std::string type = response.get_header_value("Content-Type");
            response.set_content(response.body.substr(0, *fault->shortTo), type.c_str());
        }
        if (fault && (fault->truncate || fault->drop) && response.status == 204) {
            // An answer without content cannot be cut short: the faulted one has
            // content, announced and never delivered.
            response.status = 200;
        }
        if (fault && fault->truncate) {
            // The provider runs after this function has returned, so it shares ownership of the
            // body. With 300 bytes and truncate=100, the answer announces 300, the first call
            // writes 100, and the next one, at offset 100, returns false and ends the connection.
            auto body = std::make_shared<std::string>(std::move(response.body));
            const std::size_t keep = std::min(*fault->truncate, body->size());
            const std::string type = response.get_header_value("Content-Type");
            response.body.clear();
            response.set_content_provider(
                body->size(), type.empty() ? "application/octet-stream" : type.c_str(),
                [body, keep](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset == 0 && keep > 0) {
                        sink.write(body->data(), keep);
                        return true;
                    }
                    return false;  // the connection closes short of Content-Length
                });
        } else if (fault && fault->drop) {
            const std::string type = response.get_header_value("Content-Type");
            response.body.clear();
            response.set_chunked_content_provider(
                type.empty() ? "application/json" : type.c_str(),
                [](std::size_t, httplib::DataSink&) { return false; });
        }
    }

    RequestRecord record;
    record.method = method;
    // An explicit logPath wins, then a pattern with a capture such as "/items/:id", so captured
    // values stay out of the log. Only a fixed pattern logs the request's own path.
    record.path = !logPath.empty() ? logPath
                  : pattern.find('(') != std::string::npos || pattern.find(':') != std::string::npos
                      ? pattern
                      : request.path;
    // The server leaves the status at -1 when nobody has set it and sends 200 in that case.
    record.status = response.status == -1 ? 200 : response.status;
    record.fault = fault ? fault->Describe() : std::string();
    record.timeMs = ElapsedMs();
    record.player = std::move(exchange.player);
    record.keys = std::move(exchange.keys);
    _log.Add(std::move(record));
}

// Handle() answers the cloud service through CloudError(), so this covers the others; the last
// branch serves the echo.
void LocalBackend::InjectedError(Service service, int status, httplib::Response& response) {
    response.status = status;
    if (service == Service::Webhook) {
        // The chat service's error object; a rate limit says when to come back.
        Json body = {{"message", status == 429 ? "You are being rate limited." : "Injected error"},
                     {"code", 0}};
        if (status == 429) {
            body["retry_after"] = 1.0;
            body["global"] = false;
        }
        response.set_content(body.dump(), "application/json");
    } else if (service == Service::Tables) {
        static const std::map<int, std::string> types = {
            {401, "AUTHENTICATION_REQUIRED"}, {403, "INVALID_PERMISSIONS"},
            {404, "NOT_FOUND"},               {413, "REQUEST_TOO_LARGE"},
            {422, "INVALID_REQUEST_UNKNOWN"}, {429, "TOO_MANY_REQUESTS"},
            {500, "SERVER_ERROR"},            {503, "SERVICE_UNAVAILABLE"}};
        const auto type = types.find(status);
        const Json body = {{"error",
                            {{"type", type == types.end() ? std::string("INJECTED") : type->second},
                             {"message", "Injected error " + std::to_string(status)}}}};
        response.set_content(body.dump(), "application/json");
    } else if (service == Service::Storage) {
        // The storage's error object: a summary and a tagged error.
        response.set_content(
            Json{{"error_summary", "injected/"}, {"error", {{".tag", "injected"}}}}.dump(),
            "application/json");
    } else {
        response.set_content(Json{{"error", "injected"}}.dump(), "application/json");
    }
}

// detailsJson must be empty or valid JSON. It is parsed before the response is touched, so a parse
// error leaves the answer unchanged, and Handle() turns one thrown in a handler into a 500.
void LocalBackend::CloudError(httplib::Response& response, int httpCode, const std::string& error,
                              int errorCode, const std::string& message,
                              const std::string& detailsJson) {
    static const std::map<int, std::string> statusTexts = {
        {400, "BadRequest"},       {401, "Unauthorized"},       {404, "NotFound"},
        {429, "TooManyRequests"},  {500, "InternalServerError"}, {502, "BadGateway"},
        {503, "ServiceUnavailable"}};
    const auto text = statusTexts.find(httpCode);
    Json body = {{"code", httpCode},
                 {"status", text == statusTexts.end() ? std::string("Error") : text->second},
                 {"error", error},
                 {"errorCode", errorCode},
                 {"errorMessage", message}};
    if (!detailsJson.empty()) {
        body["errorDetails"] = Json::parse(detailsJson);
    }
    response.status = httpCode;
    response.set_content(body.dump(), "application/json");
}

}  // namespace vt::backend

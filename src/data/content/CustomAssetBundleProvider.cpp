#include "data/content/CustomAssetBundleProvider.hpp"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "content/ContentErrors.hpp"
#include "content/ContentNames.hpp"
#include "data/json/JsonPretty.hpp"
#include "http/SendWithRetry.hpp"
#include "http/TransportError.hpp"
#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"

namespace vt {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Headers that may carry credentials stay out of every failure text.
bool IsShownHeader(std::string_view name) {
    const std::string lower = Lower(name);
    return lower != "set-cookie" && lower != "cookie" && !lower.ends_with("authorization");
}

std::string_view ReasonPhrase(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 409: return "Conflict";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "Error";
    }
}

// What an error answer says, shortened and stripped of control bytes.
std::string AnswerText(const http::Response& response) {
    std::string text = "HTTP/1.1 " + std::to_string(response.status) + " " +
                       std::string(ReasonPhrase(response.status));
    std::string body;
    for (const char c : response.Text().substr(0, 200)) {
        body.push_back(static_cast<unsigned char>(c) < 0x20 ? ' ' : c);
    }
    if (!body.empty()) {
        text += ": " + body;
    }
    return text;
}

}  // namespace

CustomAssetBundleProvider::CustomAssetBundleProvider(http::IHttpClient& client,
                                                     tasks::FrameScheduler& scheduler,
                                                     const INetworkReachability& network,
                                                     settings::StorageSettings settings)
    : _client(client), _scheduler(scheduler), _network(network), _storage(std::move(settings)) {}

std::string CustomAssetBundleProvider::FailureText(int status, std::string_view error,
                                                   std::string_view url,
                                                   const std::vector<http::Header>& headers) {
    std::string text = "[" + std::to_string(status) + "] " + std::string(error) + "\n" +
                       "Download failed : " + std::string(url) + "\n";
    nlohmann::ordered_json shown = nlohmann::ordered_json::object();
    for (const http::Header& header : headers) {
        if (IsShownHeader(header.name)) {
            shown[header.name] = header.value;
        }
    }
    if (!shown.empty()) {
        try {
            text += json::PrettyText(
                shown.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        } catch (const std::exception&) {
            // A log text never fails for its headers.
        }
    }
    return text;
}

tasks::Task<std::vector<std::uint8_t>> CustomAssetBundleProvider::ProvideAsync(
    const content::BundleEntry& bundle, std::shared_ptr<http::TransferProgress> progress,
    tasks::CancellationToken token) {
    const content::BundleRequestOptions options = bundle.Options();
    Attempts attempts;
    attempts.id = bundle.id;
    attempts.count = options.retryCount + 1;
    attempts.limits.connect = ConnectTimeout;
    attempts.limits.total = std::chrono::seconds(options.timeout);
    attempts.limits.maxResponseBytes = static_cast<std::size_t>(bundle.size);
    attempts.limits.maxRedirects = options.redirectLimit;
    attempts.hash = bundle.hash;
    attempts.progress = std::move(progress);
    tasks::Task<std::vector<std::uint8_t>> download = DownloadAsync(std::move(attempts), token);
    co_return co_await download;
}

tasks::Task<std::vector<std::uint8_t>> CustomAssetBundleProvider::ProvideCatalogAsync(
    tasks::CancellationToken token) {
    Attempts attempts;
    attempts.id = _storage.CatalogPath() + std::string(CatalogFile);
    attempts.count = CatalogRetryCount + 1;
    attempts.limits.connect = ConnectTimeout;
    attempts.limits.total = CatalogTimeout;
    attempts.limits.maxResponseBytes = content::Catalog::MaxCatalogBytes;
    attempts.catalog = true;
    tasks::Task<std::vector<std::uint8_t>> download = DownloadAsync(std::move(attempts), token);
    co_return co_await download;
}

tasks::Task<std::vector<std::uint8_t>> CustomAssetBundleProvider::DownloadAsync(
    Attempts attempts, tasks::CancellationToken token) {
    std::string failure;
    const auto offline = [this] {
        return _network.Reachability() == NetworkReachability::NotReachable;
    };
    for (int attempt = 1; attempt <= attempts.count; ++attempt) {
        co_await tasks::WaitWhile(_scheduler, offline, token);
        co_await tasks::NextFrame(_scheduler, token);
        http::Request request = _storage.CreateWebRequest(attempts.id);
        request.limits = attempts.limits;
        request.progress = attempts.progress;
        const std::string url = request.url;

        std::optional<http::Response> response;
        int status = 0;
        std::string error;
        try {
            tasks::Task<http::Response> send = _client.SendAsync(std::move(request), token);
            response = co_await send;
        } catch (const http::TransportError& transport) {
            status = transport.StatusSeen().value_or(0);
            error = std::string(http::FailureName(transport.Kind())) + ": " + transport.what();
        }
        std::vector<http::Header> headers;
        if (response) {
            status = response->status;
            headers = response->headers;
            if (status == 200 && attempts.catalog) {
                // Read in full by the content system; here only whether it came whole.
                const nlohmann::json root = nlohmann::json::parse(response->Text(), nullptr, false);
                if (!root.is_discarded() && root.is_object()) {
                    co_return std::move(response->body);
                }
                error = "The downloaded catalog is no JSON object (" +
                        std::to_string(response->body.size()) + " bytes)";
            } else if (status == 200) {
                if (!attempts.hash || content::BundleHash(response->body) == *attempts.hash) {
                    co_return std::move(response->body);
                }
                error = "The downloaded bundle does not match its hash " + *attempts.hash + " (" +
                        std::to_string(response->body.size()) + " bytes)";
            } else {
                error = AnswerText(*response);
            }
        }
        failure = FailureText(status, error, url, headers);
        if (attempt < attempts.count) {
            log::Warning("Content download attempt {} of {} failed: {}", attempt, attempts.count,
                         error);
            if (response && (status == 429 || status == 503)) {
                const std::string* retryAfter = response->FindHeader("Retry-After");
                const std::optional<tasks::Duration> wait =
                    retryAfter ? http::ParseRetryAfter(*retryAfter, std::chrono::system_clock::now())
                               : std::nullopt;
                if (wait && *wait > tasks::Duration::zero()) {
                    const tasks::Duration capped =
                        std::min<tasks::Duration>(*wait, std::chrono::duration_cast<tasks::Duration>(MaxRetryAfter));
                    co_await tasks::Delay(_scheduler, capped, token, tasks::TimeKind::Unscaled);
                }
            }
        }
    }
    throw content::DownloadError(failure);
}

}  // namespace vt

/*
 * Runs HTTP requests through one curl multi handle without blocking, driven by callbacks on the
 * frame scheduler. SendAsync checks the URL, configures a Transfer, files it in _transfers under
 * its easy handle and awaits its completion. Pump moves the bytes and settles finished transfers,
 * while Cancel settles one early. Both take the transfer out of the map before they complete it,
 * so whichever comes first wins and the other finds nothing. Completing can resume a waiting flow
 * that calls back into the client, so it comes last, after the curl handle is freed.
 */
#include "http/CurlHttpClient.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "http/TransportError.hpp"
#include "http/Url.hpp"
#include "log/Log.hpp"
#include "tasks/TaskCompletionSource.hpp"

namespace vt::http {
namespace {

// At most this many connections to one host and in all; further transfers wait
// inside curl.
constexpr long MaxHostConnections = 4;
// With 4 to a host, four hosts can be at their full share at once (4 * 4 = 16).
constexpr long MaxTotalConnections = 16;
// The stall guard: a transfer slower than this for that long ends, even one
// without a total time-out.
constexpr long StallBytesPerSecond = 1024;
constexpr long StallSeconds = 30;

// curl's global set-up has to come before its other calls and run once per process, however many
// clients are made; the constructor calls this first.
void InitializeCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The result is a view into the same characters, so it lives no longer than they do. The casts
// matter because isspace is undefined for negative char values, which bytes above 127 can be.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

Failure KindOf(CURLcode code, bool overLimit) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
            return Failure::Refused;
        case CURLE_COULDNT_RESOLVE_HOST:
            return Failure::Resolve;
        // The connect limit, the total limit and the stall guard all end with this code, so a
        // caller cannot tell them apart by kind.
        case CURLE_OPERATION_TIMEDOUT:
            return Failure::Timeout;
        // In these cases the exchange broke off after a connection was in use.
        case CURLE_PARTIAL_FILE:
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            return Failure::Dropped;
        // A callback that returns 0 makes curl report a write error, so overLimit is what tells a
        // limit we enforced from another write failure. CURLE_FILESIZE_EXCEEDED needs no flag, as
        // curl itself found the answer too large.
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
            return overLimit || code == CURLE_FILESIZE_EXCEEDED ? Failure::TooLarge
                                                                : Failure::Other;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return Failure::Tls;
        case CURLE_UNSUPPORTED_PROTOCOL:
            // Only a redirect to a scheme we refuse gets here.
            return Failure::InsecureUrl;
        default:
            return Failure::Other;
    }
}

}  // namespace

std::string_view MethodName(Method method) {
    switch (method) {
        case Method::Get:
            return "GET";
        case Method::Post:
            return "POST";
        case Method::Patch:
            return "PATCH";
    }
    // Reached only by a value outside the enum, since each case above returns.
    return "?";
}

std::string_view FailureName(Failure failure) {
    switch (failure) {
        case Failure::Refused:
            return "Refused";
        case Failure::Resolve:
            return "Resolve";
        case Failure::Timeout:
            return "Timeout";
        case Failure::Dropped:
            return "Dropped";
        case Failure::TooLarge:
            return "TooLarge";
        case Failure::Tls:
            return "Tls";
        case Failure::InsecureUrl:
            return "InsecureUrl";
        case Failure::Other:
            return "Other";
    }
    return "?";
}

// Header names compare without regard to case, so "content-type" finds "Content-Type". With
// duplicates the first one wins. The pointer leads into this response's headers and is good only
// while they stay unchanged.
const std::string* Response::FindHeader(std::string_view name) const {
    for (const Header& header : headers) {
        // The sizes are compared first because std::equal is given no end for the second range and
        // would read past a shorter name.
        if (header.name.size() == name.size() &&
            std::equal(name.begin(), name.end(), header.name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return &header.value;
        }
    }
    return nullptr;
}

// Everything one transfer owns while curl moves it. The callbacks below only
// copy bytes and numbers into it.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    curl_mime* mime = nullptr;
    Request request;
    std::string host;
    Response response;
    // Summed over every answer of the transfer: a redirect clears the stored headers but not this
    // count, so a chain of redirects shares one limit.
    std::size_t headerBytes = 0;
    bool overLimit = false;
    // curl writes here for as long as the easy handle is in use, so the buffer lives beside it.
    // Left empty, it makes Pump fall back on curl_easy_strerror.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Pump and Cancel copy this before they destroy the transfer, then complete the waiting task
    // through the copy.
    tasks::TaskCompletionSource<Response> completion;
    tasks::CancellationRegistration cancellation;

    // The easy handle goes first because it still refers to the form and the header list. It must
    // already be off the multi handle; Pump and Cancel see to that. The two free calls accept
    // null, so a transfer refused before Configure is destroyed the same way.
    ~Transfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        curl_mime_free(mime);
        curl_slist_free_all(headerList);
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        // The test comes before the copy, so the body never grows past the limit. With a limit of
        // 1000 and 900 bytes held, a block of 200 is refused whole, and returning fewer bytes than
        // were given makes curl end the transfer.
        if (transfer.response.body.size() + bytes > transfer.request.limits.maxResponseBytes) {
            transfer.overLimit = true;
            return 0;
        }
        transfer.response.body.insert(transfer.response.body.end(), data, data + bytes);
        return bytes;
    }

    // curl calls this once for each header line, the status line and the closing blank line
    // included.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        transfer.headerBytes += bytes;
        if (transfer.headerBytes > transfer.request.limits.maxHeaderBytes) {
            transfer.overLimit = true;
            return 0;
        }
        const std::string_view line = Trim(std::string_view(data, bytes));
        if (line.starts_with("HTTP/")) {
            // A new response begins (after a 100 Continue or a redirect).
            transfer.response.headers.clear();
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            // The split is at the first colon, so "Date: 10:30" gives the name "Date" and the
            // value "10:30". A line without a colon, such as the closing blank one, is counted but
            // not stored.
            transfer.response.headers.push_back(
                {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
        }
        return bytes;
    }

    static int OnProgress(void* self, curl_off_t receiveTotal, curl_off_t received,
                          curl_off_t sendTotal, curl_off_t sent) {
        auto& transfer = *static_cast<Transfer*>(self);
        // The progress object belongs to the request and is updated in place, so its reader sees
        // the latest numbers. curl reports a total as 0 while it does not know it.
        if (transfer.request.progress) {
            TransferProgress& progress = *transfer.request.progress;
            progress.sent = static_cast<std::uint64_t>(sent);
            progress.sendTotal = static_cast<std::uint64_t>(sendTotal);
            progress.received = static_cast<std::uint64_t>(received);
            progress.receiveTotal = static_cast<std::uint64_t>(receiveTotal);
        }
        // Any other value would make curl abort the transfer.
        return 0;
    }

    // Needs easy, host and request to be set already. curl keeps the raw pointers given here
    // (this, the error buffer, the header list, the body), so the Transfer must stay at one
    // address until the handle is cleaned up; that is why it lives behind a unique_ptr.
    void Configure() {
        const Limits& limits = request.limits;
        const bool loopback = IsLoopbackHost(host);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        // Keeps curl from using signals for its time-outs, which would affect the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
        // With a total of 0 no overall limit is set, and only the connect limit and the stall
        // guard bound the time.
        if (limits.total.count() > 0) {
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
        }
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, StallBytesPerSecond);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, StallSeconds);
        // Lets curl give up at once when the declared length is already too large; OnBody still
        // counts the bytes for answers that declare none.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(limits.maxResponseBytes));
        // TLS is verified, always.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        // 2 demands that the certificate also names the host being reached.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        // Plain http is open to a loopback host only, and the redirect rule below is stricter
        // still: even a request that began on loopback may be redirected only to https.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        // Local addresses are reached directly even when the environment configures a proxy.
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,::1,localhost");
        // Otherwise curl's default stands: a redirect is not followed, and its 3xx answer goes to
        // the caller as the result.
        if (limits.maxRedirects > 0) {
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
        }
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        if (request.progress) {
            curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
            curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        }

        for (const Header& header : request.headers) {
            // curl reads "Name:" with nothing after it as an order to drop the header; "Name;" is
            // its way of sending one with no value.
            const std::string line = header.value.empty() ? header.name + ";"
                                                          : header.name + ": " + header.value;
            headerList = curl_slist_append(headerList, line.c_str());
        }
        // The body goes at once; no waiting for a "100 Continue".
        headerList = curl_slist_append(headerList, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);

        // A form takes precedence: when there are parts, request.body is not sent.
        if (!request.form.empty()) {
            mime = curl_mime_init(easy);
            for (const FormPart& part : request.form) {
                curl_mimepart* field = curl_mime_addpart(mime);
                curl_mime_name(field, part.name.c_str());
                // curl copies the part's data here, unlike the plain body below, which it reads in
                // place during the transfer.
                curl_mime_data(field, reinterpret_cast<const char*>(part.data.data()),
                               part.data.size());
                if (!part.fileName.empty()) {
                    curl_mime_filename(field, part.fileName.c_str());
                }
                if (!part.contentType.empty()) {
                    curl_mime_type(field, part.contentType.c_str());
                }
            }
            curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
        } else if (request.method != Method::Get) {
            // The size is given explicitly because a body may hold zero bytes, at which curl would
            // otherwise stop counting.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                             request.body.empty() ? ""
                                                  : reinterpret_cast<const char*>(request.body.data()));
        }
        // The options above make curl send a POST; this changes only the verb and leaves the body
        // as it is.
        if (request.method == Method::Patch) {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PATCH");
        } else if (request.method == Method::Get && request.form.empty()) {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
    }

    // The warning every failure gets, once: the service, method, host, the kind
    // and curl's own words; never the path, query, headers or body.
    void LogFailure(Failure kind, std::string_view message, std::optional<int> status) const {
        std::string_view name = request.logName;
        if (name.empty()) {
            name = "http";
        }
        // A status is there when the answer had begun before the failure, for example a 200 whose
        // body was then cut off.
        if (status) {
            log::Warning("{}: {} to {} failed: {}: {} (status {})", name, MethodName(request.method),
                         host, FailureName(kind), message, *status);
        } else {
            log::Warning("{}: {} to {} failed: {}: {}", name, MethodName(request.method), host,
                         FailureName(kind), message);
        }
    }
};

CurlHttpClient::CurlHttpClient(tasks::FrameScheduler& scheduler) : _scheduler(scheduler) {
    InitializeCurlOnce();
    CURLM* multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, MaxHostConnections);
    curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, MaxTotalConnections);
    _multi = multi;
}

CurlHttpClient::~CurlHttpClient() {
    // Each Cancel erases its entry, which moves the loop on, and ends the waiting task as
    // cancelled. The transfers have to leave the multi handle before it is cleaned up below.
    while (!_transfers.empty()) {
        Cancel(_transfers.begin()->first);
    }
    if (_pollerId != 0) {
        // The callbacks capture this, so they must not stay registered after the client is gone.
        _scheduler.RemovePoller(_pollerId);
    }
    if (_senderId != 0) {
        _scheduler.RemovePoller(_senderId);
    }
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

tasks::Task<Response> CurlHttpClient::SendAsync(Request request, tasks::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto transfer = std::make_unique<Transfer>();
    const std::optional<UrlParts> parts = ParseUrl(request.url);
    // An unreadable URL has no host to show, so the warning prints a question mark.
    transfer->host = parts ? parts->host : std::string("?");
    transfer->request = std::move(request);
    if (!parts || !IsAllowedUrl(transfer->request.url)) {
        // Refused before any socket is opened: plain http leaves the machine
        // only over TLS.
        const std::string message = "only https, or http to a loopback address, is allowed";
        transfer->LogFailure(Failure::InsecureUrl, message, std::nullopt);
        throw TransportError(Failure::InsecureUrl, 0, std::nullopt,
                             std::string(transfer->request.logName) + ": " + message);
    }
    transfer->easy = curl_easy_init();
    transfer->Configure();
    CURL* const easy = transfer->easy;
    // Taken before the transfer moves into the map, because Pump or Cancel may destroy the
    // transfer while this coroutine waits.
    tasks::Task<Response> pending = transfer->completion.Task();
    // Captures the handle only as a key: Cancel looks it up and does nothing when the transfer has
    // already finished.
    transfer->cancellation = token.Register([this, easy] { Cancel(easy); });
    _transfers.emplace(easy, std::move(transfer));
    curl_multi_add_handle(static_cast<CURLM*>(_multi), easy);
    EnsurePoller();
    co_return co_await pending;
}

// Safe to call for each new transfer, since a callback already registered is kept. The late
// updater only moves bytes and settles nothing; results come from Pump in the poller. Each
// callback zeroes its id and returns true once no transfer is left, so the next SendAsync
// registers it anew.
void CurlHttpClient::EnsurePoller() {
    if (_senderId == 0) {
        _senderId = _scheduler.AddLateUpdater([this] {
            if (_transfers.empty()) {
                _senderId = 0;
                return true;
            }
            int running = 0;
            curl_multi_perform(static_cast<CURLM*>(_multi), &running);
            return false;
        });
    }
    if (_pollerId != 0) {
        return;
    }
    _pollerId = _scheduler.AddPoller([this] {
        Pump();
        // Tested after Pump, because a flow resumed there may have sent a new request; that one
        // then keeps this poller, as its EnsurePoller saw the id still set.
        if (_transfers.empty()) {
            _pollerId = 0;
            return true;
        }
        return false;
    });
}

void CurlHttpClient::Cancel(void* easy) {
    const auto found = _transfers.find(easy);
    if (found == _transfers.end()) {
        return;
    }
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    _transfers.erase(found);
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), transfer->easy);
    curl_easy_cleanup(transfer->easy);
    // Cleared so that the destructor does not clean up the same handle again.
    transfer->easy = nullptr;
    tasks::TaskCompletionSource<Response> completion = transfer->completion;
    transfer.reset();
    completion.SetCanceled();
}

void CurlHttpClient::Pump() {
    CURLM* const multi = static_cast<CURLM*>(_multi);
    int running = 0;
    curl_multi_perform(multi, &running);

    // Gathered first and settled afterwards: a message from curl is not valid once its handle is
    // removed, and settling one transfer can change the map and the multi handle.
    std::vector<std::pair<CURL*, CURLcode>> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE) {
            finished.emplace_back(message->easy_handle, message->data.result);
        }
    }
    for (const auto& [easy, code] : finished) {
        // A flow resumed by an earlier completion may have cancelled this one.
        const auto found = _transfers.find(easy);
        if (found == _transfers.end()) {
            continue;
        }
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        _transfers.erase(found);
        curl_multi_remove_handle(multi, easy);
        // From here on, cancelling the token must no longer reach this transfer.
        transfer->cancellation.Dispose();

        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        tasks::TaskCompletionSource<Response> completion = transfer->completion;
        // Success means that an answer arrived, whatever its status: a 404 is a result for the
        // caller to judge, not an exception.
        if (code == CURLE_OK) {
            transfer->response.status = static_cast<int>(status);
            Response response = std::move(transfer->response);
            transfer.reset();
            completion.SetResult(std::move(response));
            continue;
        }
        const Failure kind = KindOf(code, transfer->overLimit);
        std::string message = transfer->errorBuffer[0] != '\0' ? std::string(transfer->errorBuffer)
                                                               : curl_easy_strerror(code);
        if (kind == Failure::TooLarge) {
            message = "the answer is larger than the limit of " +
                      std::to_string(transfer->request.limits.maxResponseBytes) + " bytes";
        }
        // curl reports a status of 0 when no answer came, for example after a refused connection,
        // and that becomes "no status".
        const std::optional<int> seen =
            status > 0 ? std::optional<int>(static_cast<int>(status)) : std::nullopt;
        transfer->LogFailure(kind, message, seen);
        const std::string name = transfer->request.logName.empty() ? "http"
                                                                   : transfer->request.logName;
        TransportError error(kind, static_cast<int>(code), seen,
                             name + ": " + std::string(FailureName(kind)) + ": " + message);
        // The error already holds its own copy of the text, so the transfer and its curl handle
        // can go before the waiting flow runs again.
        transfer.reset();
        completion.SetException(std::make_exception_ptr(std::move(error)));
    }
}

}  // namespace vt::http

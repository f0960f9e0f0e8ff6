/*
 * Splits an address into scheme and host with libcurl's parser, and decides from those two whether
 * a request may go there. IsAllowedUrl rests on ParseUrl's normal form, a lower-case scheme and a
 * host without brackets, and refuses whatever does not parse. PercentEncode stands apart and works
 * on bytes.
 */
#include "http/Url.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace vt::http {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

// Copies one part out of the handle; curl allocates the text, so the holder frees it with
// curl_free even if the copy throws.
std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* raw = nullptr;
    if (curl_url_get(url, part, &raw, 0) != CURLUE_OK || raw == nullptr) {
        return std::nullopt;
    }
    const std::unique_ptr<char, TextDeleter> text(raw);
    return std::string(raw);
}

}  // namespace

std::optional<UrlParts> ParseUrl(std::string_view url) {
    const std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
    // c_str() below would end at an embedded NUL, and a shorter address than the one given would
    // be judged.
    if (!handle || url.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    // No flags are set, so curl guesses no scheme and an address without one fails.
    if (curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    std::optional<std::string> scheme = Part(handle.get(), CURLUPART_SCHEME);
    std::optional<std::string> host = Part(handle.get(), CURLUPART_HOST);
    if (!scheme || !host) {
        return std::nullopt;
    }
    std::transform(scheme->begin(), scheme->end(), scheme->begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "[::1]" becomes "::1", the form IsLoopbackHost compares with.
    if (host->size() >= 2 && host->front() == '[' && host->back() == ']') {
        *host = host->substr(1, host->size() - 2);
    }
    return UrlParts{std::move(*scheme), std::move(*host)};
}

bool IsLoopbackHost(std::string_view host) {
    return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

bool IsAllowedUrl(std::string_view url) {
    const std::optional<UrlParts> parts = ParseUrl(url);
    if (!parts) {
        return false;
    }
    if (parts->scheme == "https") {
        return true;
    }
    return parts->scheme == "http" && IsLoopbackHost(parts->host);
}

std::string PercentEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // A negative char would be invalid for isalnum and would index outside Hex; as unsigned,
        // byte 0xC3 gives "%C3". A slash is encoded too, so pass single components, not whole
        // addresses.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(Hex[u >> 4]);
            out.push_back(Hex[u & 0xF]);
        }
    }
    return out;
}

}  // namespace vt::http

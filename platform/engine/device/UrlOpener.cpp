/*
 * Checks an address by its scheme and characters, and records those that pass in place of opening
 * them.
 */
#include "engine/device/UrlOpener.hpp"

#include <algorithm>
#include <cctype>

#include "log/Log.hpp"

namespace vt::engine {

bool IsWebAddress(std::string_view url) {
    std::string lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool web = lower.starts_with("https://") || lower.starts_with("http://");
    // Taken as unsigned, bytes above 0x7F pass, so UTF-8 text is accepted.
    const bool printable =
        std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c != 0x7F; });
    return web && printable && url.size() > 8;
}

bool RecordingUrlOpener::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        log::Warning("Not a web address; not opened");
        return false;
    }
    log::Info("Opening web page {}", url);
    _opened.emplace_back(url);
    return true;
}

}  // namespace vt::engine

/*
 * Answers the reachability question from a mode, a flag and a probe. The constructor works out
 * once, with HostOf and IsLoopbackHost, whether the cloud's URL points at this machine, then hands
 * the setting to SetSetting, which may be called again later to change the mode alone.
 * Reachability reads both on each call and keeps no answer, so in auto mode a changed interface
 * shows at the next question.
 */
#include "views/shell/DesktopNetworkReachability.hpp"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>

#include "log/Log.hpp"

namespace vt {

namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char above 127 can be, so the
    // characters go through unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

DesktopNetworkReachability::DesktopNetworkReachability(std::string setting, std::string cloudBaseUrl,
                                                       InterfaceProbe anyInterfaceUp)
    : _loopbackCloud(IsLoopbackHost(HostOf(cloudBaseUrl))), _anyInterfaceUp(std::move(anyInterfaceUp)) {
    SetSetting(setting);
}

void DesktopNetworkReachability::SetSetting(const std::string& setting) {
    const std::string mode = Lower(setting);
    // Reset first, so an unknown value falls back to auto instead of keeping the previous mode. An
    // empty value also means auto, but without the warning.
    _mode = Mode::Auto;
    if (mode == "offline") {
        _mode = Mode::Offline;
    } else if (mode == "carrier") {
        _mode = Mode::Carrier;
    } else if (mode == "lan") {
        _mode = Mode::Lan;
    } else if (mode != "auto" && !mode.empty()) {
        log::Warning("network.reachability '{}' is none of auto, offline, carrier and lan; using auto", mode);
    }
}

NetworkReachability DesktopNetworkReachability::Reachability() const {
    switch (_mode) {
        case Mode::Offline: return NetworkReachability::NotReachable;
        case Mode::Carrier: return NetworkReachability::CarrierDataNetwork;
        case Mode::Lan: return NetworkReachability::LocalAreaNetwork;
        case Mode::Auto: break;
    }
    // A loopback cloud settles the answer without running the probe. An empty probe function
    // counts as no interface up.
    if (_loopbackCloud || (_anyInterfaceUp && _anyInterfaceUp())) {
        return NetworkReachability::LocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

std::string DesktopNetworkReachability::HostOf(const std::string& url) {
    std::size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    std::size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) {
        authority.erase(0, at + 1);
    }
    // Brackets are handled before the cut at the colon, because an IPv6 address holds colons
    // itself. If the closing bracket is absent, the rest of the text is taken.
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        return Lower(authority.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    }
    return Lower(authority.substr(0, authority.find(':')));
}

bool DesktopNetworkReachability::IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1") {
        return true;
    }
    in_addr address{};
    // 127.0.0.0/8, written as an address (a name merely starting with "127." is not).
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

bool DesktopNetworkReachability::AnyInterfaceUp() {
    ifaddrs* addresses = nullptr;
    // A failed query counts as no interface up.
    if (getifaddrs(&addresses) != 0) {
        return false;
    }
    bool up = false;
    for (const ifaddrs* entry = addresses; entry != nullptr && !up; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // An entry may carry no address, and such an entry does not count. The loop ends at the
        // first match without returning, so the list is still freed below.
        up = entry->ifa_addr != nullptr && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 &&
             (flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(addresses);
    return up;
}

}  // namespace vt

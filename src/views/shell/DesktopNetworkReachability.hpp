#pragma once
// Whether the desktop can reach the network. There is no carrier network on a
// desktop, so the answer comes from the `network.reachability` setting
// (VT_NETWORK overrides it): "offline", "carrier" and "lan" answer as they
// say, so the offline popup and the mobile-data prompt can be played through
// on one machine; "auto" (the default) answers a local network when the cloud
// backend is on this machine (a loopback host) or when any network interface
// other than loopback is up, and no network otherwise.
//
// An unknown value is logged once and counts as "auto".

#include <functional>
#include <string>

#include "usecases/ports/system/INetworkReachability.hpp"

namespace vt {

class DesktopNetworkReachability final : public INetworkReachability {
public:
    // Whether a network interface other than loopback is up (replaceable in tests).
    using InterfaceProbe = std::function<bool()>;

    DesktopNetworkReachability(std::string setting, std::string cloudBaseUrl,
                               InterfaceProbe anyInterfaceUp = &AnyInterfaceUp);

    NetworkReachability Reachability() const override;
    // Takes a new value of the setting while the game runs (the network
    // coming back, or going), read from the next question on.
    void SetSetting(const std::string& setting);

    // The host of a URL ("http://127.0.0.1:8931/x" -> "127.0.0.1").
    static std::string HostOf(const std::string& url);
    static bool IsLoopbackHost(const std::string& host);
    static bool AnyInterfaceUp();

private:
    enum class Mode { Auto, Offline, Carrier, Lan };

    Mode _mode = Mode::Auto;
    bool _loopbackCloud = false;
    InterfaceProbe _anyInterfaceUp;
};

}  // namespace vt

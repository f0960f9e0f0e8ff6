#pragma once
// Whether the device can reach the network, and how. The first start asks it
// before the designer tables are fetched: offline it waits for the retry
// button, on the carrier's data network for the player's consent to download.

#include <cstdint>

#include "domain/EnumTraits.hpp"

namespace vt {

#define VT_NETWORK_REACHABILITY(X) \
    X(NotReachable, 0)             \
    X(CarrierDataNetwork, 1)       \
    X(LocalAreaNetwork, 2)
enum class NetworkReachability : std::int32_t { VT_NETWORK_REACHABILITY(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(NetworkReachability, VT_NETWORK_REACHABILITY)

class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    // The reachability at this moment.
    virtual NetworkReachability Reachability() const = 0;
};

}  // namespace vt

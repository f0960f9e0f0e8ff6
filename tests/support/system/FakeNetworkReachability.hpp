#pragma once
// A fake of the network reachability: what the test says (a local network
// until it says otherwise).

#include "usecases/ports/system/INetworkReachability.hpp"

namespace vt::fakes {

class FakeNetworkReachability final : public INetworkReachability {
public:
    NetworkReachability Value = NetworkReachability::LocalAreaNetwork;

    NetworkReachability Reachability() const override { return Value; }
};

}  // namespace vt::fakes

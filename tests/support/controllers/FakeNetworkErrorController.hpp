#pragma once
// A recording fake of the network-error popup's retry button.

#include "support/controllers/FakeTapController.hpp"
#include "usecases/ports/controllers/INetworkErrorController.hpp"

namespace vt::fakes {

using FakeNetworkErrorController = FakeTapController<INetworkErrorController>;

}  // namespace vt::fakes

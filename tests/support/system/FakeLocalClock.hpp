#pragma once
// A fake of the device's local clock: it stands where the test puts it.

#include <chrono>

#include "usecases/ports/system/ILocalClock.hpp"

namespace vt::fakes {

class FakeLocalClock final : public ILocalClock {
public:
    LocalDateTime Time = MakeLocalDateTime(2024, 1, 1, 0, 0, 0);

    LocalDateTime Now() const override { return Time; }

    void Advance(std::chrono::seconds span) { Time += span; }
};

}  // namespace vt::fakes

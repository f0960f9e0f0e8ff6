#pragma once
// The device's local wall clock, to the second: when a slot was saved and the
// date an ending shows.

#include "usecases/ports/system/ILocalClock.hpp"

namespace vt {

class SystemLocalClock final : public ILocalClock {
public:
    LocalDateTime Now() const override;
};

}  // namespace vt

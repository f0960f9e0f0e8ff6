#pragma once
// The periodic auto-save: every 10 seconds of play, while neither the save
// screen nor the load screen is open, the slot to write (always 1).

#include <cstdint>

#include "rx/Observable.hpp"

namespace vt {

class IAutoSaveDevice {
public:
    virtual ~IAutoSaveDevice() = default;
    virtual rx::Observable<std::int32_t> AutoSaveEvery10SecondObservable() const = 0;
};

}  // namespace vt

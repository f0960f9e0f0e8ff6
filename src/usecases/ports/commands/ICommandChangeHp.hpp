#pragma once
// The holder of the scenario command "_hp", which raises or lowers HP. The
// command stores the direction, then publishes the size of the change.

#include <cstdint>

#include "domain/EnumTraits.hpp"
#include "domain/Hp.hpp"
#include "rx/Observable.hpp"

namespace vt {

// The direction of the last HP command.
#define VT_HP_STATUS(X) \
    X(Up, 0)            \
    X(Down, 1)
enum class HpStatus : std::int32_t { VT_HP_STATUS(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(HpStatus, VT_HP_STATUS)

class ICommandChangeHp {
public:
    virtual ~ICommandChangeHp() = default;
    // One item per command: the size of the change, never negative.
    virtual rx::Observable<Hp> HpObservable() const = 0;
    // Publishes on `HpObservable`; used by the command only.
    virtual void UpdateHp(Hp hp) = 0;
    // `Down` when the script's amount was negative, else `Up`.
    virtual HpStatus Status() const = 0;
};

}  // namespace vt

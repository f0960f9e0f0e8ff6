#pragma once
// One row of a character's event list.

#include "domain/EventKey.hpp"
#include "rx/Observable.hpp"

namespace vt {

class IEventListItemView {
public:
    virtual ~IEventListItemView() = default;
    // The row's event when the row is tapped, or a section's key when one of its
    // section buttons is; the stream ends when the row is destroyed.
    virtual rx::Observable<EventKey> EventKeyObservable() const = 0;
};

}  // namespace vt

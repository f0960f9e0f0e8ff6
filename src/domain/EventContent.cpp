/*
 * Compares two rows by every field, not just the key, through tuples of references that copy no
 * strings or lists.
 */
#include "domain/EventContent.hpp"

#include <tuple>

namespace vt {

bool EventContent::HasSameFields(const EventContent& other) const {
    auto fields = [](const EventContent& r) {
        // A new field must be listed here too, or rows differing only in it compare equal.
        return std::tie(r.eventKey, r.title, r.title_english, r.firstFieldName, r.firstX, r.firstY,
                        r.firstDirection, r.lastFieldName, r.lastX, r.lastY, r.lastDirection,
                        r.isDarkening, r.next, r.subs);
    };
    return fields(*this) == fields(other);
}

}  // namespace vt

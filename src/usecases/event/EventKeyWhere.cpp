#include "usecases/event/EventKeyWhere.hpp"

#include "domain/EnumTraits.hpp"
#include "log/Log.hpp"

namespace vt::detail {

void LogEventTriggerEnded(EventKey key, std::string_view reason) noexcept {
    try {
        log::Warning("Event {} can no longer start in this scene: judging it failed: {}",
                     EnumName(key), reason);
    } catch (...) {
        // Nothing sensible is left to do when even the log fails.
    }
}

}  // namespace vt::detail

#pragma once
// How many engine scenes are loaded, which tells the rules the play state: one
// while booting, two at the title (`Common` and `Scenario`), four during a
// playthrough (a room and a base scene besides). Event judging, the character
// screen, language switching, replays from the title and saving all ask it.

#include <cstdint>

namespace vt {

class ILoadedScenes {
public:
    virtual ~ILoadedScenes() = default;
    // The number of scenes loaded now.
    virtual std::int32_t Count() const = 0;
};

}  // namespace vt

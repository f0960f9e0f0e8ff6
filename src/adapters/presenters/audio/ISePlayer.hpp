#pragma once
// The sound-effect player.

#include "domain/Enumerations.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ISePlayer {
public:
    virtual ~ISePlayer() = default;
    // Plays the effect; completes when it has finished playing.
    virtual tasks::Task<> PlaySeAsync(SeTitle se) = 0;
    // The level of effects and ambience in decibels.
    virtual void SetDecibel(float decibel) = 0;
};

}  // namespace vt

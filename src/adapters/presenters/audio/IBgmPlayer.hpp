#pragma once
// The music player.

#include "domain/Enumerations.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IBgmPlayer {
public:
    virtual ~IBgmPlayer() = default;
    // Plays the daily music unless it already plays.
    virtual tasks::Task<> PlayDailyBgmAsync() = 0;
    // Fades the music out over `time` milliseconds and stops it; a time of 0 or
    // less stops it at once. Completes when it has stopped.
    virtual tasks::Task<> StopBgmAsync(float time) = 0;
    // Fades out what plays and starts the given music.
    virtual tasks::Task<> PlayBgmAsync(BgmTitle bgm) = 0;
    // The music level in decibels, also the level fades start from and return to.
    virtual void SetDecibel(float decibel) = 0;
    // Silences the whole game while an advert plays (the master group and the
    // scenario engine's own sounds), and undoes it.
    virtual void MuteAll() = 0;
    virtual void UnmuteAll() = 0;
};

}  // namespace vt

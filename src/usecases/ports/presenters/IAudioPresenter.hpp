#pragma once
// Music and sound effects.

#include "domain/Enumerations.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IAudioPresenter {
public:
    virtual ~IAudioPresenter() = default;
    // Starts the music of daily play.
    virtual tasks::Task<> PlayDailyBgmAsync() = 0;
    // Plays a sound effect.
    virtual tasks::Task<> PlaySeAsync(SeTitle se) = 0;
    // Stops the music.
    virtual tasks::Task<> StopBgmAsync() = 0;
    // Plays that music.
    virtual tasks::Task<> PlayBgmAsync(BgmTitle bgm) = 0;
    // Sets the volume (0 to 1) of the music or of the effects.
    virtual void SetBgmVolume(float volume) = 0;
    virtual void SetSeVolume(float volume) = 0;
    // Mutes all sound while an advert plays, and restores it. The mute answers
    // nothing, despite its name: the rules never wait for it.
    virtual void MuteAudioAsync() = 0;
    virtual void UnmuteAudio() = 0;
};

}  // namespace vt

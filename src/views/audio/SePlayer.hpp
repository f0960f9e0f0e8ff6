#pragma once
// The sound-effect player: plays effects from the "SE" database on the effects
// sound manager and sets the effect and ambience levels ("SeVolume",
// "AmbienceVolume") on the mixer.
//
// An effect's wait follows the very player that plays it, and ends when that
// player stops or is gone; a looping sound (the rain) is never waited for,
// since it would never end. Plain class, bound by its port in the Scenario
// scene; it holds the sound manager weakly, so an unloaded scene leaves it
// playing nothing.

#include <map>
#include <memory>
#include <string>

#include "adapters/presenters/audio/ISePlayer.hpp"
#include "engine/core/ComponentHandle.hpp"

namespace vt::tasks {
class FrameScheduler;
}

namespace vt::audio {
class AudioMixer;
class SoundManager;
class SoundPlayer;
}  // namespace vt::audio

namespace vt {

class SePlayer final : public ISePlayer {
public:
    static constexpr const char* DatabaseSe = "SE";
    static constexpr const char* SeVolume = "SeVolume";
    static constexpr const char* DatabaseAmbience = "AMBIENCE";
    static constexpr const char* AmbienceVolume = "AmbienceVolume";
    static const std::map<SeTitle, std::string>& SeMap();

    SePlayer(engine::ComponentHandle<audio::SoundManager> soundManager, tasks::FrameScheduler& scheduler);

    tasks::Task<> PlaySeAsync(SeTitle se) override;
    void SetDecibel(float decibel) override;

private:
    audio::AudioMixer* Mixer() const;

    engine::ComponentHandle<audio::SoundManager> _soundManager;
    tasks::FrameScheduler& _scheduler;
    engine::ComponentHandle<audio::SoundPlayer> _seController;
};

}  // namespace vt

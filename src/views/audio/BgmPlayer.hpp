#pragma once
// The music player. It plays one piece at a time on the music sound manager
// (its first pooled player is the music), fades the music out on a quadratic
// curve before it stops or changes, and silences the whole game while an
// advert plays. The music's level is "BgmVolume" on the mixer; fades start from
// the level last set and the level returns to it once the faded music is gone.
// Music is silent until the first SetDecibel (a level set before the scene
// starts is kept).
//
// A play request waits while a stop fade runs. An idle music player counts as
// free: the daily music then starts. A fade of 0 ms or less drops to the silent
// floor at once. Scene component; its waits end when its object is destroyed.

#include <map>
#include <memory>
#include <string>

#include "adapters/presenters/audio/IBgmPlayer.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::scenario {
class ScenarioEngine;
}

namespace vt::audio {
class AudioMixer;
class SoundManager;
class SoundPlayer;
}  // namespace vt::audio

namespace vt {

class BgmPlayer final : public engine::Component, public IBgmPlayer {
public:
    static constexpr const char* DatabaseBgm = "BGM";
    static constexpr const char* BgmVolume = "BgmVolume";
    static constexpr const char* DatabaseMaster = "General";
    static constexpr const char* MasterVolume = "MasterVolume";
    static constexpr float MinDecibel = -92.0F;
    // The step of every fade.
    static constexpr float FadeStepMilliseconds = 50.0F;
    static const std::map<BgmTitle, std::string>& BgmMap();

    tasks::Task<> PlayDailyBgmAsync() override;
    tasks::Task<> StopBgmAsync(float time) override;
    tasks::Task<> PlayBgmAsync(BgmTitle bgm) override;
    void SetDecibel(float decibel) override;
    void MuteAll() override;
    void UnmuteAll() override;

    // The fade itself: `exposedParam` goes from where it stands down to the floor
    // over `time` ms, on the curve maxDecibel - 92 c², c growing by 50 / time
    // every 50 ms. A level already at or below the floor fades nothing.
    tasks::Task<> AttenuateAsync(float time, std::string exposedParam, float maxDecibel);

    bool IsMuting() const { return _isMuting; }
    float MaxDecibel() const { return _maxDecibel; }

    // The scenario engine whose own sounds the advert mute silences too.
    void Construct(std::shared_ptr<scenario::ScenarioEngine> advSoundManager);

    static void Describe(engine::ComponentType<BgmPlayer>& type);

protected:
    void OnStart() override;

private:
    audio::SoundPlayer* FirstPlayer() const;
    audio::AudioMixer* Mixer() const;
    void SetLevel(const char* parameter, float decibel) const;
    void Play(const std::string& sound);

    std::shared_ptr<scenario::ScenarioEngine> _advSoundManager;
    engine::ComponentHandle<audio::SoundManager> _soundManager;
    float _maxDecibel = 0;
    bool _decibelSet = false;
    bool _isMuting = false;
};

}  // namespace vt

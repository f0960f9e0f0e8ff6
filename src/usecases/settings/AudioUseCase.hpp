#pragma once
// Music and sound effects follow the game:
// - the volumes of the system record are heard when it is loaded at start;
// - a moved slider is heard at once and stored only when the player confirms
//   the pair (music, then effects: two saves of the system record);
// - play requests of the rules (title music, credits, doors and stairs) play;
// - daily mode starts the daily music, an event stops the music;
// - while an advert plays the sound is muted: the four advert sources are not
//   counted, so the last true or false of any of them decides.
//
// A volume is a level from 0 to 1; one outside that range is clamped into it,
// and one that is no number at all counts as the default level, so a damaged
// record or slider never reaches the mixer or the record as garbage. A failed
// play request ends that request only (logged).
//
// Bound once for the whole run. Keeps no volume or mute
// state of its own. Main thread only.

#include <memory>
#include <string>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/Task.hpp"

namespace vt {

class AudioEntity;
class SceneEntity;
class SystemDataEntity;
class IAudioController;
class IAudioPresenter;
class ICharacterInfoPresenter;
class IEventListInterstitialAdsPresenter;
class ISleepInterstitialAdsPresenter;
class IRewardAdsPresenter;

class AudioUseCase final : public di::IInitializable, public di::IDisposable {
public:
    AudioUseCase(std::shared_ptr<const AudioEntity> audioEntity,
                 std::shared_ptr<const SceneEntity> sceneEntity,
                 std::shared_ptr<SystemDataEntity> systemDataEntity,
                 std::shared_ptr<const IAudioController> audioController,
                 std::shared_ptr<IAudioPresenter> audioPresenter,
                 std::shared_ptr<const ICharacterInfoPresenter> characterInfoPresenter,
                 std::shared_ptr<const IEventListInterstitialAdsPresenter> eventListAdsPresenter,
                 std::shared_ptr<const ISleepInterstitialAdsPresenter> sleepAdsPresenter,
                 std::shared_ptr<const IRewardAdsPresenter> rewardAdsPresenter);
    AudioUseCase(const AudioUseCase&) = delete;
    AudioUseCase& operator=(const AudioUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

    // A volume as the mixer and the record may take it: clamped to 0..1, the
    // default level for a value that is no number.
    static float ClampVolume(float volume);

private:
    // Runs a play request on its own, keeping the presenter alive.
    static tasks::Task<> PlayAsync(std::shared_ptr<IAudioPresenter> presenter,
                                   tasks::Task<> request, std::string what);
    void Play(tasks::Task<> request, std::string what);

    std::shared_ptr<const AudioEntity> _audioEntity;
    std::shared_ptr<const SceneEntity> _sceneEntity;
    std::shared_ptr<SystemDataEntity> _systemDataEntity;
    std::shared_ptr<const IAudioController> _audioController;
    std::shared_ptr<IAudioPresenter> _audioPresenter;
    std::shared_ptr<const ICharacterInfoPresenter> _characterInfoPresenter;
    std::shared_ptr<const IEventListInterstitialAdsPresenter> _eventListAdsPresenter;
    std::shared_ptr<const ISleepInterstitialAdsPresenter> _sleepAdsPresenter;
    std::shared_ptr<const IRewardAdsPresenter> _rewardAdsPresenter;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt

/*
 * Connects the sources of sound changes to the audio presenter: stored volumes, sliders, play
 * requests, scene changes and adverts. Initialize makes all the connections, and each handler
 * either calls the presenter directly or passes a task to Play, which runs it detached with its
 * failures logged. Volumes pass through ClampVolume on every route, towards the presenter as well
 * as towards the system record. Only the confirmed slider pair is written back to the record.
 * Dispose cuts the connections, while requests already running finish on their own.
 */
#include "usecases/settings/AudioUseCase.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "domain/EnumTraits.hpp"
#include "domain/SystemData.hpp"
#include "domain/entities/AudioEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "log/Log.hpp"
#include "rx/Observable.hpp"
#include "tasks/TaskExceptions.hpp"
#include "usecases/ports/controllers/IAudioController.hpp"
#include "usecases/ports/presenters/IAudioPresenter.hpp"
#include "usecases/ports/presenters/ICharacterInfoPresenter.hpp"
#include "usecases/ports/presenters/IEventListInterstitialAdsPresenter.hpp"
#include "usecases/ports/presenters/IRewardAdsPresenter.hpp"
#include "usecases/ports/presenters/ISleepInterstitialAdsPresenter.hpp"

namespace vt {

AudioUseCase::AudioUseCase(
    std::shared_ptr<const AudioEntity> audioEntity, std::shared_ptr<const SceneEntity> sceneEntity,
    std::shared_ptr<SystemDataEntity> systemDataEntity,
    std::shared_ptr<const IAudioController> audioController,
    std::shared_ptr<IAudioPresenter> audioPresenter,
    std::shared_ptr<const ICharacterInfoPresenter> characterInfoPresenter,
    std::shared_ptr<const IEventListInterstitialAdsPresenter> eventListAdsPresenter,
    std::shared_ptr<const ISleepInterstitialAdsPresenter> sleepAdsPresenter,
    std::shared_ptr<const IRewardAdsPresenter> rewardAdsPresenter)
    : _audioEntity(std::move(audioEntity)),
      _sceneEntity(std::move(sceneEntity)),
      _systemDataEntity(std::move(systemDataEntity)),
      _audioController(std::move(audioController)),
      _audioPresenter(std::move(audioPresenter)),
      _characterInfoPresenter(std::move(characterInfoPresenter)),
      _eventListAdsPresenter(std::move(eventListAdsPresenter)),
      _sleepAdsPresenter(std::move(sleepAdsPresenter)),
      _rewardAdsPresenter(std::move(rewardAdsPresenter)) {
    // Checked once here, after the moves into the members, so the handlers can use every pointer
    // without testing it again.
    if (!_audioEntity || !_sceneEntity || !_systemDataEntity || !_audioController ||
        !_audioPresenter || !_characterInfoPresenter || !_eventListAdsPresenter ||
        !_sleepAdsPresenter || !_rewardAdsPresenter) {
        throw std::invalid_argument("AudioUseCase needs every collaborator");
    }
}

// Brings a level into the range from 0 to 1 and warns when it had to change it: 0.3 passes
// silently, 1.5 becomes 1 and -0.2 becomes 0, both with a warning.
float AudioUseCase::ClampVolume(float volume) {
    // Tested before the clamp, because every ordering comparison with NaN is false and std::clamp
    // would hand it back unchanged.
    if (std::isnan(volume)) {
        log::Warning("A volume that is no number counts as {}", SystemData::DefaultVolume);
        return SystemData::DefaultVolume;
    }
    const float clamped = std::clamp(volume, 0.0F, 1.0F);
    if (clamped != volume) {
        log::Warning("The volume {} is outside 0 to 1 and counts as {}", volume, clamped);
    }
    return clamped;
}

void AudioUseCase::Initialize() {
    // The subscriptions end with Dispose, before the use case goes.
    _systemDataEntity->BgmVolumeObservable()
        .Subscribe([this](float volume) { _audioPresenter->SetBgmVolume(ClampVolume(volume)); })
        .AddTo(_disposables);
    _systemDataEntity->SeVolumeObservable()
        .Subscribe([this](float volume) { _audioPresenter->SetSeVolume(ClampVolume(volume)); })
        .AddTo(_disposables);
    // The task is created by the presenter when the request arrives; the text beside it only names
    // the request in the log should it fail or be cancelled.
    _audioEntity->PlayBgmObservable()
        .Subscribe([this](BgmTitle bgm) {
            Play(_audioPresenter->PlayBgmAsync(bgm), "The music " + EnumName(bgm));
        })
        .AddTo(_disposables);
    _audioEntity->PlaySeObservable()
        .Subscribe([this](SeTitle se) {
            Play(_audioPresenter->PlaySeAsync(se), "The sound effect " + EnumName(se));
        })
        .AddTo(_disposables);
    // Moving a slider reaches the presenter only. The record is left alone, so an unconfirmed
    // level is not stored.
    _audioController->BgmVolumeObservable()
        .Subscribe([this](float volume) { _audioPresenter->SetBgmVolume(ClampVolume(volume)); })
        .AddTo(_disposables);
    _audioController->SeVolumeObservable()
        .Subscribe([this](float volume) { _audioPresenter->SetSeVolume(ClampVolume(volume)); })
        .AddTo(_disposables);
    // The pair holds music first and effects second. Swapping them would compile without
    // complaint, as both are floats.
    _audioController->DecidedObservable()
        .Subscribe([this](const std::pair<float, float>& volumes) {
            _systemDataEntity->UpdateBgmVolume(ClampVolume(volumes.first));
            _systemDataEntity->UpdateSeVolume(ClampVolume(volumes.second));
        })
        .AddTo(_disposables);
    // Only these two scenes touch the music; a change to any other scene starts and stops nothing
    // here.
    _sceneEntity->BaseSceneObservable()
        .Subscribe([this](SceneName scene) {
            if (scene == SceneName::Daily) {
                Play(_audioPresenter->PlayDailyBgmAsync(), "The daily music");
            } else if (scene == SceneName::Event) {
                Play(_audioPresenter->StopBgmAsync(), "Stopping the music");
            }
        })
        .AddTo(_disposables);
    // The condition-reveal advert may report through two of these; that only
    // repeats the same call.
    rx::Merge(_characterInfoPresenter->MuteObservable(), _eventListAdsPresenter->MuteObservable(),
              _sleepAdsPresenter->MuteObservable(), _rewardAdsPresenter->MuteObservable())
        .Subscribe([this](bool isMuted) {
            // No count of running adverts is kept: the sequence true, true, false ends with the
            // sound on.
            if (isMuted) {
                _audioPresenter->MuteAudioAsync();
            } else {
                _audioPresenter->UnmuteAudio();
            }
        })
        .AddTo(_disposables);
}

// Ends the handlers, which capture a bare this and must not run once the object is gone. Requests
// already started are not cancelled here; they do not use the object, only the presenter they
// hold.
void AudioUseCase::Dispose() {
    _disposables.Dispose();
}

// Gives the request its own share of the presenter and returns without waiting, so handlers are
// not held up until a piece of music or an effect has ended.
void AudioUseCase::Play(tasks::Task<> request, std::string what) {
    PlayAsync(_audioPresenter, std::move(request), std::move(what)).Forget();
}

// Static and with all parameters by value, because the frame may outlive both the caller and the
// use case; a reference to the text, for instance, would dangle after the first suspension.
tasks::Task<> AudioUseCase::PlayAsync(std::shared_ptr<IAudioPresenter> presenter,
                                      tasks::Task<> request, std::string what) {
    try {
        // Awaited inside the try, since nobody waits for this coroutine and an exception leaving
        // it would have no caller to handle it.
        co_await request;
    } catch (const tasks::OperationCanceledException&) {
        log::Info("{} was cancelled", what);
    } catch (const std::exception& error) {
        log::Error("{} failed: {}", what, error.what());
    }
    // Reached after success, cancellation and a logged failure alike. Up to this point the copy
    // keeps the presenter alive for the request; here that share is given up.
    presenter.reset();
}

}  // namespace vt

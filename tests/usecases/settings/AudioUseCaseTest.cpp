/*
 * Tests how AudioUseCase passes messages from adverts, sliders, play requests, scene changes and
 * the stored record on to the audio presenter, and how it saves confirmed volumes. The fixture
 * uses real entities with fake presenters and a fake slider controller; tests fire the fakes'
 * subjects or call the entities, then compare the recorded calls. A separate subscription, made
 * before Initialize, collects each record the entity asks to save, so a test can tell a volume
 * that is merely heard from one that is stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../PendingCalls.hpp"
#include "domain/SystemData.hpp"
#include "domain/entities/AudioEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "support/controllers/FakeAudioController.hpp"
#include "support/presenters/FakeAudioPresenter.hpp"
#include "support/presenters/FakeCharacterInfoPresenter.hpp"
#include "support/presenters/FakeEventListInterstitialAdsPresenter.hpp"
#include "support/presenters/FakeRewardAdsPresenter.hpp"
#include "support/presenters/FakeSleepInterstitialAdsPresenter.hpp"
#include "support/system/NoScenes.hpp"
#include "usecases/settings/AudioUseCase.hpp"

namespace vt {
namespace {

class AudioUseCaseTest : public ::testing::Test {
protected:
    AudioUseCaseTest() {
        _system->SaveObservable()
            .Subscribe([this](const SystemData& record) { _saved.push_back(record); })
            .AddTo(_listening);
        _useCase->Initialize();
    }
    ~AudioUseCaseTest() override {
        _useCase->Dispose();
        // The play and stop calls stay open unless a test ends them, so they are cancelled once
        // the use case has let go.
        testing::CancelWaiting(_audio->PlayDailyBgmAsyncCalls, _audio->StopBgmAsyncCalls,
                               _audio->PlayBgmAsyncCalls, _audio->PlaySeAsyncCalls);
        // The subscription writes to _saved through this, so it has to end while the fixture is
        // whole.
        _listening.Dispose();
    }

    std::shared_ptr<AudioEntity> _audioEntity = std::make_shared<AudioEntity>();
    std::shared_ptr<SceneEntity> _scenes =
        std::make_shared<SceneEntity>(std::make_shared<fakes::NoScenes>());
    std::shared_ptr<SystemDataEntity> _system = std::make_shared<SystemDataEntity>();
    std::shared_ptr<fakes::FakeAudioController> _sliders =
        std::make_shared<fakes::FakeAudioController>();
    std::shared_ptr<fakes::FakeAudioPresenter> _audio =
        std::make_shared<fakes::FakeAudioPresenter>();
    std::shared_ptr<fakes::FakeCharacterInfoPresenter> _characterAds =
        std::make_shared<fakes::FakeCharacterInfoPresenter>();
    std::shared_ptr<fakes::FakeEventListInterstitialAdsPresenter> _eventListAds =
        std::make_shared<fakes::FakeEventListInterstitialAdsPresenter>();
    std::shared_ptr<fakes::FakeSleepInterstitialAdsPresenter> _sleepAds =
        std::make_shared<fakes::FakeSleepInterstitialAdsPresenter>();
    std::shared_ptr<fakes::FakeRewardAdsPresenter> _rewardAds =
        std::make_shared<fakes::FakeRewardAdsPresenter>();
    std::shared_ptr<AudioUseCase> _useCase =
        std::make_shared<AudioUseCase>(_audioEntity, _scenes, _system, _sliders, _audio,
                                       _characterAds, _eventListAds, _sleepAds, _rewardAds);
    std::vector<SystemData> _saved;
    rx::CompositeDisposable _listening;
};

TEST_F(AudioUseCaseTest, EveryAdvertMutesAndUnmutesTheMusic) {
    const std::vector<std::pair<std::string, rx::Subject<bool>*>> sources{
        {"character screen", &_characterAds->MuteSubject},
        {"event list", &_eventListAds->MuteSubject},
        {"sleep", &_sleepAds->MuteSubject},
        {"rewarded", &_rewardAds->MuteSubject}};
    std::size_t round = 0;
    for (const auto& [name, source] : sources) {
        SCOPED_TRACE(name);
        ++round;
        // In round 2, for example, the mute brings the counts to 2 and 1, and the unmute brings
        // them to 2 and 2; a source nobody listens to fails under its own name.
        source->OnNext(true);
        EXPECT_EQ(_audio->MuteAudioAsyncCalls.Count(), round);
        EXPECT_EQ(_audio->UnmuteAudioCalls.Count(), round - 1);
        source->OnNext(false);
        EXPECT_EQ(_audio->MuteAudioAsyncCalls.Count(), round);
        EXPECT_EQ(_audio->UnmuteAudioCalls.Count(), round);
    }
}

TEST_F(AudioUseCaseTest, TheLastAdvertMessageDecidesAlsoWhenSourcesOverlap) {
    _sleepAds->MuteSubject.OnNext(true);
    // The sleep advert has not sent its false, yet the rewarded one's false is enough: mutes are
    // not counted per source.
    _rewardAds->MuteSubject.OnNext(false);
    EXPECT_EQ(_audio->MuteAudioAsyncCalls.Count(), 1u);
    EXPECT_EQ(_audio->UnmuteAudioCalls.Count(), 1u);  // the sound is on again
}

TEST_F(AudioUseCaseTest, VolumesOfTheRecordAndTheSlidersAreHeardClamped) {
    // 0.25 lies in range and passes as it is; 2.0 is cut to 1.0.
    _system->LoadAll(SystemData("Name", 0.25F, 2.0F, {}, {}));
    EXPECT_EQ(_audio->SetBgmVolumeCalls.All(), std::vector<float>{0.25F});
    EXPECT_EQ(_audio->SetSeVolumeCalls.All(), std::vector<float>{1.0F});
    // Loading must not write the record straight back.
    EXPECT_TRUE(_saved.empty());

    _sliders->BgmVolumeSubject.OnNext(-0.5F);
    // Limits cannot catch NaN, as ordered comparisons with it are false; the expected result is
    // the default volume.
    _sliders->BgmVolumeSubject.OnNext(std::numeric_limits<float>::quiet_NaN());
    _sliders->SeVolumeSubject.OnNext(0.75F);
    EXPECT_EQ(_audio->SetBgmVolumeCalls.All(),
              (std::vector<float>{0.25F, 0.0F, SystemData::DefaultVolume}));
    EXPECT_EQ(_audio->SetSeVolumeCalls.All(), (std::vector<float>{1.0F, 0.75F}));
    EXPECT_TRUE(_saved.empty());  // a moved slider is not stored
}

TEST_F(AudioUseCaseTest, TheConfirmedPairIsStoredMusicFirstInTwoSaves) {
    _sliders->DecidedSubject.OnNext({0.2F, 1.5F});
    // Each volume is saved by its own update, so the first record still carries the default effect
    // volume and the second has both, with 1.5 cut to 1.0.
    ASSERT_EQ(_saved.size(), 2u);
    EXPECT_EQ(_saved[0].BgmVolume, 0.2F);
    EXPECT_EQ(_saved[0].SeVolume, SystemData::DefaultVolume);
    EXPECT_EQ(_saved[1].BgmVolume, 0.2F);
    EXPECT_EQ(_saved[1].SeVolume, 1.0F);
    EXPECT_TRUE(_audio->SetBgmVolumeCalls.Empty());
}

TEST_F(AudioUseCaseTest, PlayRequestsAndTheBaseSceneDriveTheMusic) {
    _audioEntity->PlayBgm(BgmTitle::Title);
    // Two effects in a row each get a call, though the first is still open.
    _audioEntity->PlaySe(SeTitle::Door);
    _audioEntity->PlaySe(SeTitle::StairUp);
    EXPECT_EQ(_audio->PlayBgmAsyncCalls.All(), std::vector<BgmTitle>{BgmTitle::Title});
    EXPECT_EQ(_audio->PlaySeAsyncCalls.All(),
              (std::vector<SeTitle>{SeTitle::Door, SeTitle::StairUp}));

    _scenes->ChangeBaseScene(SceneName::Daily);
    EXPECT_EQ(_audio->PlayDailyBgmAsyncCalls.Count(), 1u);
    _scenes->ChangeBaseScene(SceneName::Event);
    // The event scene stops the music, and the return to Daily has to start it anew rather than
    // count as already playing.
    EXPECT_EQ(_audio->StopBgmAsyncCalls.Count(), 1u);
    _scenes->ChangeBaseScene(SceneName::Daily);
    EXPECT_EQ(_audio->PlayDailyBgmAsyncCalls.Count(), 2u);
}

TEST_F(AudioUseCaseTest, AFailedPlayEndsThatRequestOnly) {
    _audioEntity->PlaySe(SeTitle::Rain);
    _audio->PlaySeAsyncCalls.Fail(std::make_exception_ptr(std::runtime_error("no such clip")));
    _audioEntity->PlaySe(SeTitle::Door);
    EXPECT_EQ(_audio->PlaySeAsyncCalls.Count(), 2u);
    // Door alone is still open: two calls were made and Rain has failed.
    EXPECT_EQ(_audio->PlaySeAsyncCalls.WaitingCount(), 1u);
}

TEST_F(AudioUseCaseTest, DisposeStopsFollowingTheGame) {
    _useCase->Dispose();
    _audioEntity->PlayBgm(BgmTitle::Daily);
    _rewardAds->MuteSubject.OnNext(true);
    // Before Dispose this would have led to two saves; _listening is still active here, so an
    // empty _saved speaks for the use case.
    _sliders->DecidedSubject.OnNext({0.1F, 0.1F});
    EXPECT_TRUE(_audio->PlayBgmAsyncCalls.Empty());
    EXPECT_TRUE(_audio->MuteAudioAsyncCalls.Empty());
    EXPECT_TRUE(_saved.empty());
}

}  // namespace
}  // namespace vt

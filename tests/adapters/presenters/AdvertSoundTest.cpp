// The sound around an advert, end to end: the audio rules with the real audio
// presenter, the real interstitial advert after sleeping and the stand-in SDK
// answering from its worker. The whole game is silenced while the advert is on
// the screen and comes back when it closes or fails to show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adapters/presenters/ads/SleepInterstitialAdsPresenter.hpp"
#include "adapters/presenters/audio/AudioPresenter.hpp"
#include "ads/LocalAdsSdk.hpp"
#include "domain/entities/AudioEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "support/controllers/FakeAudioController.hpp"
#include "support/presenters/FakeCharacterInfoPresenter.hpp"
#include "support/presenters/FakeEventListInterstitialAdsPresenter.hpp"
#include "support/presenters/FakeRewardAdsPresenter.hpp"
#include "support/system/NoScenes.hpp"
#include "usecases/settings/AudioUseCase.hpp"

namespace vt::testing {
namespace {

using namespace std::chrono_literals;

// Notes only the master mute of the music player; the rest answers at once.
class MuteRecordingBgmPlayer final : public IBgmPlayer {
public:
    // One list for both calls, so a test can check their order and that neither came twice.
    std::vector<std::string> calls;
    tasks::Task<> PlayDailyBgmAsync() override { return tasks::CompletedTask(); }
    tasks::Task<> StopBgmAsync(float) override { return tasks::CompletedTask(); }
    tasks::Task<> PlayBgmAsync(BgmTitle) override { return tasks::CompletedTask(); }
    void SetDecibel(float) override {}
    void MuteAll() override { calls.push_back("mute"); }
    void UnmuteAll() override { calls.push_back("unmute"); }
};

class QuietSePlayer final : public ISePlayer {
public:
    tasks::Task<> PlaySeAsync(SeTitle) override { return tasks::CompletedTask(); }
    void SetDecibel(float) override {}
};

class QuietSliders final : public IAudioSliderView {
public:
    void SetBgmVolume(float) override {}
    void SetSeVolume(float) override {}
};

struct SoundWorld {
    explicit SoundWorld(double fillRate = 1.0)
        : sdk(scheduler, ads::LocalAdsSettings{.FillRate = fillRate}) {
        // Called in the body, when the presenters and the use case have all been built.
        useCase->Initialize();
    }
    // Runs before any member is destroyed, so the use case is disposed while the presenters, the
    // SDK and the scheduler still exist.
    ~SoundWorld() { useCase->Dispose(); }

    void Run(tasks::Duration span) {
        const auto end = scheduler.Time() + span;
        // The loop tests the time after the frame, so even a span of 0ms steps one frame. Longer
        // spans step frames until the scheduler's own clock reaches the end, without real waiting
        // for that time.
        do {
            // The SDK answers from a worker, so it is waited for before each frame. Otherwise the
            // frame in which an answer arrives would depend on thread timing.
            sdk.WaitIdle();
            scheduler.StepFrame();
        } while (scheduler.Time() < end);
    }

    tasks::ManualFrameScheduler scheduler;
    ads::LocalAdsSdk sdk;
    std::shared_ptr<MuteRecordingBgmPlayer> bgm = std::make_shared<MuteRecordingBgmPlayer>();
    std::shared_ptr<AudioPresenter> audio = std::make_shared<AudioPresenter>(
        std::make_shared<QuietSliders>(), bgm, std::make_shared<QuietSePlayer>());
    // The test and the use case share this one presenter. A show started here by the test is
    // therefore seen by the audio rules, while the other two advert presenters are fakes.
    std::shared_ptr<SleepInterstitialAdsPresenter> sleepAds =
        std::make_shared<SleepInterstitialAdsPresenter>(sdk, scheduler, "sleep");
    std::shared_ptr<AudioUseCase> useCase = std::make_shared<AudioUseCase>(
        std::make_shared<AudioEntity>(),
        std::make_shared<SceneEntity>(std::make_shared<fakes::NoScenes>()),
        std::make_shared<SystemDataEntity>(), std::make_shared<fakes::FakeAudioController>(), audio,
        std::make_shared<fakes::FakeCharacterInfoPresenter>(),
        std::make_shared<fakes::FakeEventListInterstitialAdsPresenter>(), sleepAds,
        std::make_shared<fakes::FakeRewardAdsPresenter>());
};

TEST(AdvertSound, TheGameIsSilentWhileTheAdvertAfterSleepingIsOnTheScreen) {
    SoundWorld world;
    world.Run(0ms);
    auto show = world.sleepAds->ShowAdAsync();
    // The mute is already recorded when ShowAdAsync returns: no frame is stepped between the call
    // and this check.
    EXPECT_EQ(world.bgm->calls, std::vector<std::string>({"mute"}));
    world.Run(2s);
    // The advert stays open until this tap, and the 100ms that follow give the close time to reach
    // the rules. The final list shows one mute and one unmute, in that order.
    world.sdk.TapClose();
    world.Run(100ms);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(world.bgm->calls, std::vector<std::string>({"mute", "unmute"}));
}

TEST(AdvertSound, AnAdvertThatFailsToShowGivesTheSoundBack) {
    SoundWorld world;
    world.Run(0ms);
    // The failure has to be arranged before the show is requested. It covers one show only.
    world.sdk.FailNextShows(1);
    auto show = world.sleepAds->ShowAdAsync();
    // Nobody taps close in this test. The show has to finish within these frames through the
    // failure alone, and still bring the unmute.
    world.Run(1100ms);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(world.bgm->calls, std::vector<std::string>({"mute", "unmute"}));
}

TEST(AdvertSound, NoAdvertNoMute) {
    SoundWorld world(0.0);
    world.Run(0ms);
    auto show = world.sleepAds->ShowAdAsync();
    // The show has to give up by itself within this span when no advert is to be had. The empty
    // list then rules out a stray unmute as well as a mute.
    world.Run(5100ms);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_TRUE(world.bgm->calls.empty());
}

}  // namespace
}  // namespace vt::testing

// The audio presenter: music requests with the stop's fade, the two volume
// settings as mixer levels (slider first), the mute for adverts, and the
// decibel table.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "adapters/presenters/audio/AudioPresenter.hpp"
#include "domain/EnumTraits.hpp"
#include "support/FakeCalls.hpp"

namespace vt::testing {
namespace {

// Every call of the three views lands in one list, so the order shows.
struct AudioCalls {
    std::vector<std::string> calls;
};

class FakeBgmPlayer final : public IBgmPlayer {
public:
    // The log is held by reference, so it must outlive the player. AudioWorld ensures this by
    // declaring the log before the views.
    explicit FakeBgmPlayer(AudioCalls& log) : _log(log) {}
    // The daily music, a title and the stop share this one set of pending calls, so CompleteAll
    // finishes them together.
    fakes::TaskCalls<void> plays;
    tasks::Task<> PlayDailyBgmAsync() override { return Note("daily"); }
    tasks::Task<> StopBgmAsync(float time) override { return Note(fmt::format("stop {}", time)); }
    tasks::Task<> PlayBgmAsync(BgmTitle bgm) override { return Note("play " + EnumName(bgm)); }
    void SetDecibel(float decibel) override {
        _log.calls.push_back(fmt::format("bgm {:.2f} dB", decibel));
    }
    void MuteAll() override { _log.calls.push_back("mute"); }
    void UnmuteAll() override { _log.calls.push_back("unmute"); }

private:
    // The call is written down before the pending task is returned, so the log shows the order of
    // the requests and not of their completion.
    tasks::Task<> Note(std::string call) {
        _log.calls.push_back(std::move(call));
        return plays.Invoke();
    }
    AudioCalls& _log;
};

class FakeSePlayer final : public ISePlayer {
public:
    explicit FakeSePlayer(AudioCalls& log) : _log(log) {}
    // Sound effects are recorded here with their title and not in the shared log, which is why no
    // door entry appears among the music calls.
    fakes::TaskCalls<void, SeTitle> PlaySeAsyncCalls;
    tasks::Task<> PlaySeAsync(SeTitle se) override { return PlaySeAsyncCalls.Invoke(se); }
    void SetDecibel(float decibel) override {
        _log.calls.push_back(fmt::format("se {:.2f} dB", decibel));
    }

private:
    AudioCalls& _log;
};

class FakeAudioSliderView final : public IAudioSliderView {
public:
    explicit FakeAudioSliderView(AudioCalls& log) : _log(log) {}
    void SetBgmVolume(float volume) override {
        // The plain format drops needless decimals: 0.5 gives "0.5" and 0.0 gives "0". The mixer
        // levels use two fixed decimals instead, so silence reads "-96.00".
        _log.calls.push_back(fmt::format("bgm slider {}", volume));
    }
    void SetSeVolume(float volume) override {
        _log.calls.push_back(fmt::format("se slider {}", volume));
    }

private:
    AudioCalls& _log;
};

struct AudioWorld {
    AudioCalls log;
    std::shared_ptr<FakeAudioSliderView> sliders = std::make_shared<FakeAudioSliderView>(log);
    std::shared_ptr<FakeBgmPlayer> bgm = std::make_shared<FakeBgmPlayer>(log);
    std::shared_ptr<FakeSePlayer> se = std::make_shared<FakeSePlayer>(log);
    AudioPresenter presenter{sliders, bgm, se};
};

TEST(AudioPresenter, ConvertsVolumesToMixerLevels) {
    struct Case {
        float volume;
        float decibel;
    };
    // Within the range the level is 20 times the base-ten logarithm of the volume: for 0.5 that is
    // 20 * -0.30103 = -6.0206. Zero has no logarithm, so it gets the floor of -96, as do negative
    // volumes and NaN. Volumes above 1 are held at 0 dB.
    const Case cases[] = {
        {1.0F, 0.0F},   {0.5F, -6.0206F},
        {0.1F, -20.0F}, {0.01F, -40.0F},
        {0.0F, -96.0F}, {-0.5F, -96.0F},
        {1.5F, 0.0F},   {std::numeric_limits<float>::quiet_NaN(), -96.0F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        // The tolerance absorbs float rounding. A NaN result would fail here, because a comparison
        // with NaN is never true.
        EXPECT_NEAR(AudioPresenter::ConvertToDecibel(c.volume), c.decibel, 0.001F);
    }
}

TEST(AudioPresenter, EachVolumeGoesToItsSliderBeforeItsMixerLevel) {
    AudioWorld world;
    world.presenter.SetBgmVolume(0.5F);
    // The other channel is set between two music volumes, so a level sent to the wrong player
    // would show in the log.
    world.presenter.SetSeVolume(0.0F);
    world.presenter.SetBgmVolume(1.0F);
    EXPECT_EQ(world.log.calls,
              std::vector<std::string>({"bgm slider 0.5", "bgm -6.02 dB", "se slider 0",
                                        "se -96.00 dB", "bgm slider 1", "bgm 0.00 dB"}));
}

TEST(AudioPresenter, MusicRequestsWaitForThePlayerAndTheStopFadesOverThreeSeconds) {
    AudioWorld world;
    auto daily = world.presenter.PlayDailyBgmAsync();
    auto title = world.presenter.PlayBgmAsync(BgmTitle::Title);
    auto stop = world.presenter.StopBgmAsync();
    // All three music requests are still open here. The presenter's tasks end only when the
    // player's do, which the completion below shows.
    EXPECT_FALSE(stop.IsCompleted());
    world.bgm->plays.CompleteAll();
    EXPECT_TRUE(daily.IsCompleted());
    EXPECT_TRUE(stop.IsCompleted());
    // Started after CompleteAll and kept in the effect player's own set of calls, so it waits for
    // its own completion.
    auto door = world.presenter.PlaySeAsync(SeTitle::Door);
    EXPECT_FALSE(door.IsCompleted());
    world.se->PlaySeAsyncCalls.Complete();
    EXPECT_TRUE(door.IsCompleted());
    world.presenter.MuteAudioAsync();
    world.presenter.UnmuteAudio();
    // The fade reaches the player as 3000, that is three seconds in milliseconds.
    EXPECT_EQ(world.log.calls,
              std::vector<std::string>({"daily", "play Title", "stop 3000", "mute", "unmute"}));
    EXPECT_EQ(world.se->PlaySeAsyncCalls.All(), std::vector<SeTitle>({SeTitle::Door}));
}

}  // namespace
}  // namespace vt::testing

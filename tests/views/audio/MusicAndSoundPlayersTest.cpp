// The music and sound players through the audio presenter, on the headless
// sound device: fades and their curve, the four volume groups, the advert
// mute, what the daily music does when it already plays, and how long a sound
// effect's wait lasts.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "adapters/presenters/audio/AudioPresenter.hpp"
#include "audio/AudioComponents.hpp"
#include "audio/AudioSource.hpp"
#include "audio/AudioSystem.hpp"
#include "audio/NullAudio.hpp"
#include "audio/SoundManager.hpp"
#include "audio/SoundPlayer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "support/engine/EngineHarness.hpp"
#include "support/scenario/ScenarioHarness.hpp"
#include "ui/widgets/Slider.hpp"
#include "views/audio/AudioSliderView.hpp"
#include "views/audio/AudioViews.hpp"
#include "views/audio/BgmPlayer.hpp"
#include "views/audio/SePlayer.hpp"

namespace vt {
namespace {

using namespace std::chrono_literals;
using scenario::SoundChannel;

// The music and effects managers, the music player on the first and the
// settings sliders, as the Scenario scene holds them.
constexpr const char* PlayersScene = R"({ "scene": "Scenario", "objects": [
  { "id": "music", "name": "Music", "components": [
      { "type": "SoundManager" },
      { "type": "BgmPlayer", "bind": ["IBgmPlayer"], "fields": { "soundManager": "#music/SoundManager" } } ] },
  { "id": "effects", "name": "Effects", "components": [ { "type": "SoundManager" } ] },
  { "id": "settings", "name": "Settings", "layer": "UI", "components": [ { "type": "Canvas" } ] },
  { "id": "bgmSlider", "parent": "settings", "name": "BgmSlider", "layer": "UI",
    "components": [ { "type": "Slider" } ] },
  { "id": "seSlider", "parent": "settings", "name": "SeSlider", "layer": "UI",
    "components": [ { "type": "Slider" } ] },
  { "id": "sliders", "parent": "settings", "name": "Sliders", "layer": "UI", "components": [
      { "type": "AudioSliderView", "bind": ["IAudioSliderView"],
        "fields": { "bgmSlider": "#bgmSlider/Slider", "seSlider": "#seSlider/Slider" } } ] } ] })";

// The tests lean on two details here. Daily is the looping entry, so Title and Endroll run out by
// themselves, and Title is the one entry with a volume of its own, which lets a test tell the
// entry's volume from the group's level.
constexpr const char* BgmDatabase = R"({ "name": "BGM", "output": "BGM", "sounds": [
  { "name": "Daily", "clips": ["audio/bgm/daily"], "loop": true },
  { "name": "Endroll", "clips": ["audio/bgm/endroll"] },
  { "name": "Title", "clips": ["audio/bgm/title"], "volume": 0.5 } ] })";
// Rain is the looping entry, so it has no natural end that a wait could follow; the other three
// end after the lengths that the fixture gives the device.
constexpr const char* SeDatabase = R"({ "name": "SE", "output": "SE", "sounds": [
  { "name": "door", "clips": ["audio/se/door"] },
  { "name": "stair_up", "clips": ["audio/se/stair_up"] },
  { "name": "stair_down", "clips": ["audio/se/stair_down"] },
  { "name": "rain", "clips": ["audio/se/rain"], "loop": true } ] })";

// Joins the real players, presenter and scene to a device that makes no sound. The order of the
// members matters: they are built from top to bottom and destroyed from bottom to top, and later
// ones take references to earlier ones.
class PlayersWorld {
public:
    // Types, files, clip lengths and the engine binding are in place before the scene loads, since
    // the scene names those types and its views look things up in the context. The bound pointer
    // shares an empty owner, so it does not keep the scenario engine alive or delete it; the
    // engine still belongs to `adv`.
    PlayersWorld() {
        audio::RegisterAudioComponents(harness.Registry());
        RegisterAudioViews(harness.Registry());
        harness.AddFile("audio/BGM.sounds.json", BgmDatabase);
        harness.AddFile("audio/SE.sounds.json", SeDatabase);
        // The tests' timings rest on these lengths. Title must outlast a 2 s fade yet end within a
        // 5 s run, and the door's 400 ms must stay far from the rain's 10 s so that a wait on the
        // wrong player shows.
        device.SetLength("audio/bgm/daily", 60s);
        device.SetLength("audio/bgm/endroll", 30s);
        device.SetLength("audio/bgm/title", 4s);
        device.SetLength("audio/se/door", 400ms);
        device.SetLength("audio/se/stair_up", 700ms);
        device.SetLength("audio/se/stair_down", 700ms);
        device.SetLength("audio/se/rain", 10s);
        // The view reaches the scenario engine's own sounds through the context.
        harness.Project().BindInstance<scenario::ScenarioEngine>(
            std::shared_ptr<scenario::ScenarioEngine>(std::shared_ptr<void>(), &adv.engine));
        harness.AddScene("Scenario", PlayersScene);
        scene = harness.Load("Scenario");
        harness.Step();
        bgm = scene->Find("Music")->Get<BgmPlayer>();
        music = scene->Find("Music")->Get<audio::SoundManager>();
        effectsManager = scene->Find("Effects")->Get<audio::SoundManager>();
        // The effects player is no component of the scene. The fixture builds it with a handle to
        // the effects manager, so it lives on after the scene is unloaded, and one test below
        // depends on that.
        se = std::make_shared<SePlayer>(
            engine::ComponentHandle<audio::SoundManager>(effectsManager->Self<audio::SoundManager>()),
            harness.Scheduler());
        sliders = scene->Find("Settings/Sliders")->Get<AudioSliderView>();
        presenter = std::make_shared<AudioPresenter>(sliders->Self<AudioSliderView>(), bgm->Self<BgmPlayer>(), se);
    }
    // The audio system goes first, while the scene, the device and the engine still exist. Left to
    // the order of the members, it would go after the fixture had let go of its scene.
    ~PlayersWorld() { system.reset(); }

    // The result is in decibels, where 0 is full level. A name the mixer does not know fails the
    // test but does not stop it, so the caller still gets a number back.
    float Level(const char* parameter) {
        float level = 0;
        EXPECT_TRUE(system->Mixer().GetFloat(parameter, level)) << parameter;
        return level;
    }
    // What the music manager's players play now.
    std::vector<std::string> Music() const {
        std::vector<std::string> playing;
        // A player stays in the manager's list after its music has ended, so the list alone does
        // not tell what is heard. Those not in use are skipped here.
        for (audio::SoundPlayer* player : music->Players()) {
            if (player->InUse()) {
                playing.push_back(player->SoundName());
            }
        }
        return playing;
    }
    // Runs 10-ms frames for `span`.
    void Run(std::chrono::milliseconds span) {
        // A span that is no multiple of 10 ms is rounded up: 25 ms runs three frames. A span of
        // zero runs none.
        for (auto spent = 0ms; spent < span; spent += 10ms) {
            harness.Step(1, 10ms);
        }
    }
    // Runs 10-ms frames until `task` completes, at most `limit`; the time it took.
    template <class T>
    std::chrono::milliseconds RunUntilDone(const T& task, std::chrono::milliseconds limit = 10s) {
        std::chrono::milliseconds spent{0};
        // The task is checked before each frame, so one that is already complete gives 0 ms, and
        // other results are multiples of 10 ms. Reaching the limit is no failure here: the limit
        // comes back like a normal time, and a caller who cares must check the task too.
        while (!task.IsCompleted() && spent < limit) {
            harness.Step(1, 10ms);
            spent += 10ms;
        }
        return spent;
    }

    // Bound in the engine's project context, so it must outlive the engine.
    scenario::testing::ScenarioHarness adv;
    test::EngineHarness harness;
    // Takes its scheduler from the harness, so clips advance with the frames a test steps and not
    // with real time. It must stay below `harness` and above `system`, which is built on both.
    audio::NullAudio device{harness.Scheduler()};
    std::unique_ptr<audio::AudioSystem> system = std::make_unique<audio::AudioSystem>(harness.Engine(), device);
    std::shared_ptr<engine::Scene> scene;
    // These plain pointers lead to components that belong to the scene's objects. They own
    // nothing, so they are of no use once a test has unloaded the scene.
    BgmPlayer* bgm = nullptr;
    audio::SoundManager* music = nullptr;
    audio::SoundManager* effectsManager = nullptr;
    AudioSliderView* sliders = nullptr;
    std::shared_ptr<SePlayer> se;
    std::shared_ptr<AudioPresenter> presenter;
};

TEST(MusicPlayer, IsSilentUntilTheFirstLevelAndThenPlaysAtIt) {
    PlayersWorld world;
    EXPECT_FLOAT_EQ(world.Level("BgmVolume"), BgmPlayer::MinDecibel);
    world.presenter->SetBgmVolume(0.5F);
    // A volume becomes decibels by 20 * log10(volume), so 0.5 gives -6.0206. Before this call the
    // level sits at the floor, which keeps music silent until a volume has been set.
    EXPECT_NEAR(world.Level("BgmVolume"), -6.0206F, 1e-3);
    auto play = world.presenter->PlayBgmAsync(BgmTitle::Title);
    world.RunUntilDone(play);
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_EQ(world.Music(), std::vector<std::string>{"Title"});
    // The entry's own volume times the music group's level.
    const audio::AudioSource* source = world.music->Players().front()->Source();
    // Title's own 0.5 times the group's 0.5 gives 0.25. Either factor left out would give 0.5.
    EXPECT_NEAR(source->Gain(), 0.25F, 1e-3);
}

// Step n should set from - 92 * (0.05 * n)^2. From 0 dB the 20th step reaches -92. From -20 dB the
// 17th is at -86.47 and the 18th at -94.52, already under the floor, so that fade ends two steps
// early.
TEST(MusicPlayer, AFadeSetsItsLevelTwentyTimesFiftyMillisecondsApartOnAQuadraticCurve) {
    const struct {
        float from;  // the level the curve starts from
        std::size_t steps;
    } cases[] = {{0, 20}, {-20, 18}};
    for (const auto& row : cases) {
        PlayersWorld world;
        // The start level is set on the mixer and also passed to the fade, so the curve and the
        // first reading agree. The ambience group is used because a bare fade needs no music to be
        // playing.
        ASSERT_TRUE(world.system->Mixer().SetFloat("AmbienceVolume", row.from));
        auto fade = world.bgm->AttenuateAsync(1000, "AmbienceVolume", row.from);
        std::vector<float> levels;
        std::vector<std::chrono::milliseconds> times;
        float last = world.Level("AmbienceVolume");
        // 150 frames are 1.5 s, half as long again as the fade, so a fade that hangs fails the
        // check below instead of looping forever.
        for (int frame = 1; frame <= 150 && !fade.IsCompleted(); ++frame) {
            world.harness.Step(1, 10ms);
            // Just the changes are recorded. As `last` begins at the start level, that level is
            // not counted as a step, and reading once a frame dates each change to within 10 ms.
            if (const float now = world.Level("AmbienceVolume"); now != last) {
                levels.push_back(now);
                times.push_back(frame * 10ms);
                last = now;
            }
        }
        ASSERT_TRUE(fade.IsCompleted());
        ASSERT_EQ(levels.size(), row.steps) << row.from;
        for (std::size_t n = 0; n < levels.size(); ++n) {
            const double c = 0.05 * static_cast<double>(n + 1);
            EXPECT_NEAR(levels[n], row.from - 92.0 * c * c, 1e-3) << "step " << n + 1;
            EXPECT_EQ(times[n], static_cast<int>(n + 1) * 50ms) << "step " << n + 1;
        }
        EXPECT_LE(levels.back(), BgmPlayer::MinDecibel);
    }
}

// Full volume is 0 dB, so the curve can be read straight from the level. Halfway through, ten
// steps are done and the level is -92 * 0.5^2 = -23 dB, with the music still playing.
TEST(MusicPlayer, AStopFadesTheMusicOutThenEndsItAndRestoresTheLevel) {
    PlayersWorld world;
    world.presenter->SetBgmVolume(1);
    auto play = world.presenter->PlayBgmAsync(BgmTitle::Daily);
    world.RunUntilDone(play);

    auto stop = world.bgm->StopBgmAsync(1000);
    // No frame has run since the call, so the muting flag must be raised before the stop's first
    // wait.
    EXPECT_TRUE(world.bgm->IsMuting());
    world.Run(500ms);
    EXPECT_NEAR(world.Level("BgmVolume"), -92.0 * 0.25, 1e-3);
    EXPECT_EQ(world.Music(), std::vector<std::string>{"Daily"});
    EXPECT_EQ(world.RunUntilDone(stop), 500ms);
    EXPECT_FALSE(world.bgm->IsMuting());
    EXPECT_TRUE(world.music->Players().empty());
    // The fade moves the same parameter that holds the user's volume. The stop has to put it back,
    // or the next music would start at the floor.
    EXPECT_FLOAT_EQ(world.Level("BgmVolume"), 0);
    EXPECT_TRUE(world.device.Playing().empty());
}

// The third case asks for 3 s but starts from volume 0, where there is nothing left to lower, so
// it may not take those 3 s. In all three cases the music still has to end and the level has to be
// what it was before.
TEST(MusicPlayer, FadesThatHaveNothingToFadeEndAtOnce) {
    const struct {
        const char* what;
        float volume;  // of the music before the stop
        float time;    // of the fade, ms
    } cases[] = {
        {"a fade of no time", 1, 0},
        {"a fade of negative time", 1, -500},
        {"music already below the floor", 0, 3000},
    };
    for (const auto& row : cases) {
        PlayersWorld world;
        world.presenter->SetBgmVolume(row.volume);
        auto play = world.presenter->PlayBgmAsync(BgmTitle::Daily);
        world.RunUntilDone(play);
        const float before = world.Level("BgmVolume");
        auto stop = world.bgm->StopBgmAsync(row.time);
        EXPECT_LE(world.RunUntilDone(stop), 10ms) << row.what;
        EXPECT_TRUE(world.Music().empty()) << row.what;
        EXPECT_FLOAT_EQ(world.Level("BgmVolume"), before) << row.what;
    }
}

TEST(MusicPlayer, AStopWithNoMusicReturnsAtOnceAndLeavesTheLevel) {
    PlayersWorld world;
    world.presenter->SetBgmVolume(0.5F);
    auto stop = world.presenter->StopBgmAsync();
    // Checked before any frame has run: with nothing playing, the stop finishes inside the call
    // itself, so a caller that waits for it loses no time.
    EXPECT_TRUE(stop.IsCompleted());
    EXPECT_NEAR(world.Level("BgmVolume"), -6.0206F, 1e-3);
    EXPECT_FALSE(world.bgm->IsMuting());
}

TEST(MusicPlayer, TheDailyMusicGoesOnWhenItAlreadyPlays) {
    PlayersWorld world;
    world.presenter->SetBgmVolume(1);
    auto first = world.presenter->PlayDailyBgmAsync();
    world.RunUntilDone(first);
    world.Run(5000ms);
    // Clears the record of the first start, so that the calls checked below come from the second
    // request or the frames after it.
    world.device.ClearCalls();
    auto again = world.presenter->PlayDailyBgmAsync();
    EXPECT_LE(world.RunUntilDone(again), 10ms);
    EXPECT_EQ(world.Music(), std::vector<std::string>{"Daily"});
    for (const std::string& call : world.device.Calls()) {
        // rfind with position 0 looks at the start of the string alone, so this is a test for the
        // prefix "Play". One such call would mean the music was started over.
        EXPECT_EQ(call.rfind("Play", 0), std::string::npos) << call;
    }
}

// A plain play request fades the old music for 1 s, while the daily request takes 2 s. The daily
// row begins with Title, whose 4 s outlast that fade, so there is still music to fade out.
TEST(MusicPlayer, OtherMusicFadesForASecondBeforeTheNextStarts) {
    const struct {
        const char* what;
        bool daily;  // the request is the daily music's
        BgmTitle bgm;
        std::chrono::milliseconds fade;
        const char* next;
    } cases[] = {
        {"the credits after the daily music", false, BgmTitle::EndCreditRoll, 1000ms, "Endroll"},
        {"the title after the daily music", false, BgmTitle::Title, 1000ms, "Title"},
        {"the daily music after the title", true, BgmTitle::Daily, 2000ms, "Daily"},
    };
    for (const auto& row : cases) {
        PlayersWorld world;
        world.presenter->SetBgmVolume(1);
        auto first = world.presenter->PlayBgmAsync(row.daily ? BgmTitle::Title : BgmTitle::Daily);
        world.RunUntilDone(first);
        auto next = row.daily ? world.presenter->PlayDailyBgmAsync() : world.presenter->PlayBgmAsync(row.bgm);
        const auto took = world.RunUntilDone(next);
        EXPECT_GE(took, row.fade) << row.what;
        // Allows ten frames beyond the fade for the steps between the end of one music and the
        // start of the next.
        EXPECT_LE(took, row.fade + 100ms) << row.what;
        EXPECT_EQ(world.Music(), std::vector<std::string>{row.next}) << row.what;
        // The new music must not inherit the faded level: it is back at 0 dB by the time the
        // request completes.
        EXPECT_FLOAT_EQ(world.Level("BgmVolume"), 0) << row.what;
    }
}

TEST(MusicPlayer, TheDailyMusicStartsOnAPlayerWhoseMusicHasEnded) {
    PlayersWorld world;
    world.presenter->SetBgmVolume(1);
    auto title = world.presenter->PlayBgmAsync(BgmTitle::Title);
    world.RunUntilDone(title);
    world.Run(5000ms);  // the title music (4 s, no loop) has ended
    // The ended player is still listed although it plays nothing. The daily request must judge by
    // what is playing, or it would spend its 2 s fade on silence.
    ASSERT_EQ(world.music->Players().size(), 1U);
    ASSERT_TRUE(world.Music().empty());
    auto daily = world.presenter->PlayDailyBgmAsync();
    EXPECT_LE(world.RunUntilDone(daily), 10ms);
    EXPECT_EQ(world.Music(), std::vector<std::string>{"Daily"});
}

TEST(MusicPlayer, APlayRequestWaitsForAStopFadeToEnd) {
    PlayersWorld world;
    world.presenter->SetBgmVolume(1);
    auto daily = world.presenter->PlayDailyBgmAsync();
    world.RunUntilDone(daily);
    auto stop = world.presenter->StopBgmAsync();  // 3 s
    world.Run(500ms);
    auto title = world.presenter->PlayBgmAsync(BgmTitle::Title);
    // 500 ms and 2000 ms make 2.5 s of the 3 s fade, so the play request must still be waiting. If
    // it started earlier, the rest of the stop would end the new music as well.
    world.Run(2000ms);
    EXPECT_FALSE(title.IsCompleted());
    world.RunUntilDone(title);
    EXPECT_TRUE(stop.IsCompleted());
    EXPECT_EQ(world.Music(), std::vector<std::string>{"Title"});
}

TEST(MusicPlayer, TheAdvertMuteSilencesEverythingAndLeavesTheMusicLevel) {
    PlayersWorld world;
    world.presenter->SetBgmVolume(0.5F);
    world.presenter->SetSeVolume(1);
    auto daily = world.presenter->PlayDailyBgmAsync();
    world.RunUntilDone(daily);
    // Kept across the mute and the unmute. The same source is read before and after, which shows
    // that the music goes on playing silently and is not started again.
    const audio::AudioSource* source = world.music->Players().front()->Source();

    world.presenter->MuteAudioAsync();
    EXPECT_FLOAT_EQ(world.Level("MasterVolume"), BgmPlayer::MinDecibel);
    EXPECT_FLOAT_EQ(world.adv.engine.Volume(SoundChannel::Master), 0);
    // Compared with exactly 0, so a master at the floor has to count as true silence and not as a
    // very small gain. The effects and ambience groups read 0 too, though their own volume is 1,
    // because their gain includes the master's.
    EXPECT_EQ(source->Gain(), 0);
    EXPECT_EQ(world.system->Mixer().GainOf("SE"), 0);
    EXPECT_EQ(world.system->Mixer().GainOf("AMBIENCE"), 0);

    world.presenter->UnmuteAudio();
    EXPECT_FLOAT_EQ(world.Level("MasterVolume"), 0);
    EXPECT_FLOAT_EQ(world.adv.engine.Volume(SoundChannel::Master), 1);
    // The mute works on the master alone, so the music's level comes back without anyone setting
    // it again. The Daily entry names no volume, hence the gain of 0.5 below is the group's level
    // alone.
    EXPECT_NEAR(world.Level("BgmVolume"), -6.0206F, 1e-3);
    EXPECT_NEAR(source->Gain(), 0.5F, 1e-3);
}

TEST(SoundPlayers, TheTwoVolumesReachTheSlidersTheScenarioAndTheFourGroups) {
    PlayersWorld world;
    auto* bgmSlider = world.scene->Find("Settings/BgmSlider")->Get<ui::Slider>();
    auto* seSlider = world.scene->Find("Settings/SeSlider")->Get<ui::Slider>();
    std::vector<float> reported;
    // Collects what the slider reports. If setting the volume from code were reported as well, it
    // would look like a move by the player and could come back as a new volume request.
    auto subscription = bgmSlider->OnValueChangedObservable().Subscribe([&](float v) { reported.push_back(v); });

    world.presenter->SetBgmVolume(0.5F);
    // One effects volume feeds two groups, SE and AMBIENCE, and two channels of the scenario
    // engine, Effect and Ambience. The checks below cover both halves, so they cannot drift apart.
    world.presenter->SetSeVolume(0.1F);
    EXPECT_FLOAT_EQ(bgmSlider->Value(), 0.5F);
    EXPECT_FLOAT_EQ(seSlider->Value(), 0.1F);
    EXPECT_TRUE(reported.empty());  // shown, not reported back as the player's move
    EXPECT_FLOAT_EQ(world.adv.engine.Volume(SoundChannel::Music), 0.5F);
    EXPECT_FLOAT_EQ(world.adv.engine.Volume(SoundChannel::Effect), 0.1F);
    EXPECT_FLOAT_EQ(world.adv.engine.Volume(SoundChannel::Ambience), 0.1F);
    EXPECT_NEAR(world.system->Mixer().GainOf("Master"), 1, 1e-4);
    EXPECT_NEAR(world.system->Mixer().GainOf("BGM"), 0.5F, 1e-4);
    EXPECT_NEAR(world.system->Mixer().GainOf("SE"), 0.1F, 1e-4);
    EXPECT_NEAR(world.system->Mixer().GainOf("AMBIENCE"), 0.1F, 1e-4);

    world.presenter->SetSeVolume(0);
    // 20 * log10(0) has no finite value, so volume 0 needs a fixed level, here -96 dB.
    EXPECT_FLOAT_EQ(world.Level("SeVolume"), -96);
    EXPECT_FLOAT_EQ(world.Level("AmbienceVolume"), -96);
}

TEST(SoundPlayers, AnEffectsWaitFollowsItsOwnPlayerAndNeverALoopingSound) {
    PlayersWorld world;
    world.presenter->SetSeVolume(1);
    // The rain loops: its wait ends at once, and the rain goes on.
    auto rain = world.presenter->PlaySeAsync(SeTitle::Rain);
    EXPECT_LE(world.RunUntilDone(rain), 10ms);
    // The door plays on a second player, and its wait lasts as long as it does,
    // not as long as the rain on the first.
    auto door = world.presenter->PlaySeAsync(SeTitle::Door);
    const auto took = world.RunUntilDone(door, 3s);
    EXPECT_TRUE(door.IsCompleted());
    // The lower bound is the door's own 400 ms and the upper one leaves five frames. A wait tied
    // to the rain's player would run to the 3 s limit instead.
    EXPECT_GE(took, 400ms);
    EXPECT_LE(took, 450ms);
    EXPECT_EQ(world.device.Playing(), std::vector<std::string>{"audio/se/rain"});
    EXPECT_EQ(world.effectsManager->Players().size(), 2U);
    // A later effect takes the free player again.
    auto stairs = world.presenter->PlaySeAsync(SeTitle::StairUp);
    EXPECT_GE(world.RunUntilDone(stairs, 3s), 700ms);
    // Still two: the rain holds the first player, and the stairs reuse the one the door has left.
    // A third would mean that players pile up with each effect.
    EXPECT_EQ(world.effectsManager->Players().size(), 2U);
}

TEST(SoundPlayers, AnEffectWhoseManagerIsGoneEndsAtOnce) {
    PlayersWorld world;
    auto door = world.presenter->PlaySeAsync(SeTitle::Door);
    ASSERT_FALSE(door.IsCompleted());
    ASSERT_TRUE(world.harness.Unload(world.scene));
    // The limit of 100 ms is shorter than the door's 400 ms, so the wait cannot have completed
    // because the sound ran out. It has to notice that its manager is gone.
    world.RunUntilDone(door, 100ms);
    EXPECT_TRUE(door.IsCompleted());
    auto after = world.se->PlaySeAsync(SeTitle::Door);
    EXPECT_TRUE(after.IsCompleted());
}

// The casts make titles that have no entry. The error does not leave the call itself: the task
// completes at once and throws when its result is read, so a caller that ignores the task hears
// nothing of it.
TEST(SoundPlayers, ATitleMissingFromTheMapsFailsThePlayRequest) {
    PlayersWorld world;
    auto music = world.presenter->PlayBgmAsync(static_cast<BgmTitle>(7));
    ASSERT_TRUE(music.IsCompleted());
    EXPECT_THROW(music.Result(), std::out_of_range);
    auto effect = world.presenter->PlaySeAsync(static_cast<SeTitle>(9));
    ASSERT_TRUE(effect.IsCompleted());
    EXPECT_THROW(effect.Result(), std::out_of_range);
}

}  // namespace
}  // namespace vt

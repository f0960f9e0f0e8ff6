/*
 * Runs the sound manager, its pooled players and the audio sources inside an engine scene, over a
 * null device that records its calls as text. A sound goes from a database entry to a pooled
 * player's source, through its mixer group, and on to the device; the tests read the outcome from
 * the recorded calls or from the source's gain. They move time through the harness, so the end of
 * a clip can be placed between two checks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioComponents.hpp"
#include "audio/AudioSource.hpp"
#include "audio/AudioSystem.hpp"
#include "audio/NullAudio.hpp"
#include "audio/SoundDatabase.hpp"
#include "audio/SoundManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "log/Log.hpp"
#include "support/engine/EngineHarness.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/Task.hpp"

using namespace std::chrono_literals;
using vt::audio::AudioSource;
using vt::audio::AudioSystem;
using vt::audio::NullAudio;
using vt::audio::SoundDatabase;
using vt::audio::SoundManager;
using vt::audio::SoundPlayer;

namespace {

class AudioWorld {
public:
    AudioWorld() {
        // The scene's JSON names its components by type, so the types are registered and the files
        // added before the scene is loaded.
        vt::audio::RegisterAudioComponents(harness.Registry());
        harness.AddFile("audio/SE.sounds.json", R"({"name": "SE", "output": "SE", "sounds": [
            {"name": "door", "clips": ["audio/se/door"], "volume": 0.5},
            {"name": "rain", "clips": ["audio/se/rain"], "loop": true},
            {"name": "empty", "clips": []}]})");
        harness.AddScene("Sound", R"({"scene": "Sound", "objects": [
            {"id": "manager", "name": "Manager", "components": [{"type": "SoundManager"}]},
            {"id": "source", "name": "Source", "components": [
                {"type": "AudioSource", "fields": {"clip": "audio/bgm/title", "group": "BGM", "loop": true}}]}]})");
        // The door clip ends after half a second; the tests below place their time steps on either
        // side of that.
        device.SetLength("audio/se/door", 500ms);
        scene = harness.Load("Sound");
    }

    // Both accessors dereference whatever the scene finds, so they may be used only once the scene
    // has loaded with these two objects.
    SoundManager& Manager() { return *scene->Find("Manager")->Get<SoundManager>(); }
    AudioSource& Source() { return *scene->Find("Source")->Get<AudioSource>(); }

    // The order of these members matters: the device is built from the harness's scheduler, and
    // the system from the harness's engine and the device. Destruction runs the other way, so the
    // system goes before the device it refers to, and the device before the harness.
    vt::test::EngineHarness harness;
    NullAudio device{harness.Scheduler()};
    AudioSystem system{harness.Engine(), device};
    std::shared_ptr<vt::engine::Scene> scene;
};

// The parameters are references that the coroutine keeps using after it suspends, so the
// scheduler, the source and the flag must all outlive the returned task.
vt::tasks::Task<> WaitForEnd(vt::tasks::FrameScheduler& scheduler, AudioSource& source, bool& ended) {
    auto done = [&source] { return !source.IsPlaying(); };
    co_await vt::tasks::WaitUntil(scheduler, done);
    ended = true;
}

}  // namespace

TEST(SoundManager, PlaysThroughTheDatabasesGroupAndReusesFreePlayers) {
    AudioWorld world;
    ASSERT_TRUE(world.scene);
    world.system.Mixer().SetFloat("SeVolume", -6.0206F);

    SoundPlayer* first = world.Manager().Play("SE", "door");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->InUse());
    // The entry's volume of 0.5 times the SE group's 0.5 (-6.0206 dB) makes 0.25.
    EXPECT_EQ(world.device.Calls().back(), "Play audio/se/door loop=0 gain=0.25");
    // A second sound while the first plays takes a new player.
    SoundPlayer* second = world.Manager().Play("SE", "rain");
    EXPECT_NE(second, first);
    EXPECT_EQ(world.Manager().Players().size(), 2U);

    // 600 ms is past the door's 500 ms, so its player is free again and the next Play must hand
    // out that same pointer rather than grow the pool.
    world.harness.Advance(600);
    EXPECT_FALSE(first->InUse());
    EXPECT_TRUE(second->InUse());  // it loops
    EXPECT_EQ(world.Manager().Play("SE", "door"), first);
    EXPECT_EQ(world.Manager().Players().size(), 2U);
}

TEST(SoundManager, ClearPoolStopsEveryPlayerAndKeepsAtMostTheMinimum) {
    for (const int keep : {0, 1}) {
        AudioWorld world;
        // Both sounds loop and would not end by themselves, so an empty device afterwards is the
        // work of ClearPool.
        world.Manager().Play("SE", "rain");
        world.Manager().Play("SE", "rain");
        world.Manager().ClearPool(keep);
        // The checks come one frame later, so the players need not be gone the moment ClearPool
        // returns.
        world.harness.Step();
        EXPECT_TRUE(world.device.Playing().empty()) << keep;
        EXPECT_EQ(world.Manager().Players().size(), static_cast<std::size_t>(keep));
    }
}

TEST(SoundManager, UnknownSoundsWarnAndPlayNothing) {
    AudioWorld world;
    const struct {
        const char* database;
        const char* sound;
        const char* warning;
    } table[] = {
        {"SE", "bell", "no sound 'bell' in the database 'SE'"},
        {"VOICE", "hello", "audio/VOICE.sounds.json: no such sound database"},
    };
    for (const auto& row : table) {
        vt::log::Capture capture;
        // The first row has a database but no such sound, the second has no database file at all.
        // Both give null, so callers must check the pointer before using it.
        EXPECT_EQ(world.Manager().Play(row.database, row.sound), nullptr);
        EXPECT_EQ(capture.Count(vt::log::Severity::Warning, row.warning), 1) << row.warning;
    }
    // An entry without clips takes a player but plays nothing.
    SoundPlayer* player = world.Manager().Play("SE", "empty");
    ASSERT_NE(player, nullptr);
    // A player that is not null is therefore no proof that something is playing.
    EXPECT_FALSE(player->InUse());
}

TEST(SoundManager, MixerLevelsAndTheManagersVolumesReachPlayingSourcesEachFrame) {
    AudioWorld world;
    SoundPlayer* player = world.Manager().Play("SE", "rain");
    ASSERT_NE(player, nullptr);
    world.system.Mixer().SetFloat("MasterVolume", -6.0206F);
    // The mixer level changes while the sound is already playing; a frame must pass before the
    // source and the device see it.
    world.harness.Step();
    EXPECT_NEAR(player->Source()->Gain(), 0.5F, 1e-4);
    EXPECT_EQ(world.device.Calls().back(), "Gain 1 0.5");

    world.Manager().SetMasterVolume(0.5F);
    world.Manager().SetDatabaseVolume("SE", 0.5F);
    // Three halves multiply: the mixer's master, the manager's master and the database's volume,
    // 0.5 * 0.5 * 0.5 = 0.125. No frame is stepped here, so the manager's volumes must reach the
    // source at once.
    EXPECT_NEAR(player->Source()->Gain(), 0.125F, 1e-4);
    world.Manager().SetMasterVolume(0);
    EXPECT_EQ(player->Source()->Gain(), 0);
}

TEST(AudioSource, AClipEndsAfterItsLengthOnTheUnscaledClock) {
    AudioWorld world;
    AudioSource& source = world.Source();
    source.SetClip("audio/se/door");
    source.SetLoop(false);
    world.harness.Scheduler().SetTimeScale(0);  // a paused game still hears its effects end
    source.Play();

    // Declared before the task, so the flag outlives the coroutine that writes to it.
    bool ended = false;
    auto wait = WaitForEnd(world.harness.Scheduler(), source, ended);
    // 450 ms is short of the clip's 500 ms, and the further 100 ms reach 550. Time scale zero must
    // hold up neither the clip nor the coroutine that waits for it.
    world.harness.Advance(450);
    EXPECT_FALSE(ended);
    world.harness.Advance(100);
    EXPECT_TRUE(ended);
}

TEST(AudioSource, DisablingTheObjectStopsItsSound) {
    AudioWorld world;
    AudioSource& source = world.Source();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    // No frame runs in between, so the stop has to happen inside SetActive itself.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(world.device.Playing().empty());
}

TEST(SoundDatabase, ReadsEntriesAndSkipsBadOnes) {
    vt::log::Capture capture;
    const auto database = SoundDatabase::FromJson(
        R"({"name": "BGM", "sounds": [{"name": "Title", "clips": ["audio/bgm/title"], "loop": true},
                                      {"clips": ["x"]}]})",
        "audio/BGM.sounds.json");
    ASSERT_TRUE(database);
    EXPECT_EQ(database->OutputGroup(), "BGM");  // the output defaults to the database's name
    // The second entry has clips but no name to find it by; it is dropped alone and the good entry
    // stays.
    ASSERT_EQ(database->Sounds().size(), 1U);
    EXPECT_TRUE(database->Find("Title")->loop);
    EXPECT_EQ(capture.Count(vt::log::Severity::Warning, "a sound without a \"name\" is skipped"), 1);
    // A top level that is not an object gives no database at all, which callers must test for.
    EXPECT_FALSE(SoundDatabase::FromJson("[]", "audio/X.sounds.json"));
}

/*
 * Runs the music as coroutines over one sound manager and the mixer's decibel levels. Play
 * requests first wait for _isMuting to clear, then either start at once or go through
 * StopBgmAsync, which fades, empties the pool and restores the level. _maxDecibel links these
 * steps: SetDecibel stores it, fades start from it and the level returns to it. Muting works on
 * the master level instead, so it leaves the music's own level alone.
 */
#include "views/audio/BgmPlayer.hpp"

#include <chrono>
#include <stdexcept>

#include "audio/AudioMixer.hpp"
#include "audio/AudioSource.hpp"
#include "audio/AudioSystem.hpp"
#include "audio/SoundDatabase.hpp"
#include "audio/SoundManager.hpp"
#include "audio/SoundPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "log/Log.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "tasks/Awaiters.hpp"

namespace vt {

namespace {

// PlayDailyBgmAsync uses this constant and not BgmMap, so it has to match the map's entry for
// BgmTitle::Daily.
constexpr const char* DailySound = "Daily";

const std::string& SoundOf(BgmTitle bgm) {
    const auto& map = BgmPlayer::BgmMap();
    const auto found = map.find(bgm);
    if (found == map.end()) {
        throw std::out_of_range("BgmMap has no music for BgmTitle " +
                                std::to_string(static_cast<int>(bgm)));
    }
    return found->second;
}

// Clears `flag` when the fade ends, also when it is cut short.
struct FlagReset {
    bool& flag;
    // Runs on each way out of StopBgmAsync, including an early return, an exception or the
    // coroutine being destroyed. Otherwise the flag would stay set and later play requests would
    // wait on it without end.
    ~FlagReset() { flag = false; }
};

}  // namespace

const std::map<BgmTitle, std::string>& BgmPlayer::BgmMap() {
    static const std::map<BgmTitle, std::string> map{
        {BgmTitle::Daily, "Daily"},
        {BgmTitle::EndCreditRoll, "Endroll"},
        {BgmTitle::Title, "Title"},
    };
    return map;
}

void BgmPlayer::Construct(std::shared_ptr<scenario::ScenarioEngine> advSoundManager) {
    _advSoundManager = std::move(advSoundManager);
}

void BgmPlayer::OnStart() {
    if (!_decibelSet) {
        SetLevel(BgmVolume, MinDecibel);
    }
}

audio::AudioMixer* BgmPlayer::Mixer() const {
    audio::AudioSystem* system = Services().GetEngine().Module<audio::AudioSystem>();
    return system != nullptr ? &system->Mixer() : nullptr;
}

void BgmPlayer::SetLevel(const char* parameter, float decibel) const {
    audio::AudioMixer* mixer = Mixer();
    if (mixer == nullptr || !mixer->SetFloat(parameter, decibel)) {
        log::Warning("{}: BgmPlayer: the mixer has no level '{}'", Owner().Path(), parameter);
    }
}

audio::SoundPlayer* BgmPlayer::FirstPlayer() const {
    audio::SoundManager* manager = _soundManager.Get();
    if (manager == nullptr) {
        return nullptr;
    }
    const auto players = manager->Players();
    // Null stands for both a missing manager and an empty pool; the callers read it as no music to
    // fade.
    return players.empty() ? nullptr : players.front();
}

void BgmPlayer::Play(const std::string& sound) {
    if (audio::SoundManager* manager = _soundManager.Get()) {
        manager->Play(DatabaseBgm, sound);
    } else {
        log::Warning("{}: BgmPlayer: no sound manager; '{}' does not play", Owner().Path(), sound);
    }
}

void BgmPlayer::SetDecibel(float decibel) {
    // Called during a fade, the new level is overwritten by the next step, because the fade works
    // from its own copy of the old one. It takes hold when StopBgmAsync restores _maxDecibel at
    // the end.
    _maxDecibel = decibel;
    _decibelSet = true;
    SetLevel(BgmVolume, decibel);
}

void BgmPlayer::MuteAll() {
    SetLevel(MasterVolume, MinDecibel);
    if (_advSoundManager) {
        // The mixer counts in decibels and the scenario engine in a linear volume, so silence is
        // -92 on one and 0 on the other.
        _advSoundManager->SetVolume(scenario::SoundChannel::Master, 0.0F);
    }
}

void BgmPlayer::UnmuteAll() {
    // 0 dB is unchanged gain, the counterpart of the 1.0 given to the scenario engine.
    SetLevel(MasterVolume, 0.0F);
    if (_advSoundManager) {
        _advSoundManager->SetVolume(scenario::SoundChannel::Master, 1.0F);
    }
}

tasks::Task<> BgmPlayer::AttenuateAsync(float time, std::string exposedParam, float maxDecibel) {
    auto self = Self<BgmPlayer>();
    audio::AudioMixer* mixer = Mixer();
    float level = MinDecibel;
    // The level read here only decides whether the loop below starts; the curve itself is counted
    // from maxDecibel.
    if (mixer == nullptr || !mixer->GetFloat(exposedParam, level)) {
        log::Warning("{}: BgmPlayer: the mixer has no level '{}'; nothing fades", Owner().Path(), exposedParam);
        co_return;
    }
    if (time <= 0) {
        // No time to fade in: the music drops to the floor at once.
        mixer->SetFloat(exposedParam, MinDecibel);
        co_return;
    }
    // With a time of 1000 ms, c grows by 0.05 a step. From a maxDecibel of 0 the level is -23
    // after 10 steps and -92 after 20, which ends the loop at 1000 ms. From -20 the floor is
    // passed at step 18, after 900 ms, so a quieter start ends sooner.
    const double per = FadeStepMilliseconds / static_cast<double>(time);
    const auto step = std::chrono::duration_cast<tasks::Duration>(
        std::chrono::duration<float, std::milli>(FadeStepMilliseconds));
    // The curve is counted in whole steps, so no rounding drifts into an extra one.
    for (int n = 1; level > MinDecibel; ++n) {
        co_await tasks::Delay(Services().Scheduler(), step, DestroyToken());
        const double c = per * n;
        level = static_cast<float>(maxDecibel - 92.0 * c * c);
        // The mixer is fetched again after each wait instead of keeping the pointer from before
        // it.
        if (audio::AudioMixer* current = Mixer()) {
            current->SetFloat(exposedParam, level);
        }
    }
}

tasks::Task<> BgmPlayer::StopBgmAsync(float time) {
    auto self = Self<BgmPlayer>();
    // Set before the first wait, so a play request made during the fade sees it and holds back.
    _isMuting = true;
    FlagReset reset{_isMuting};
    audio::SoundPlayer* player = FirstPlayer();
    if (player == nullptr || player->Source() == nullptr) {
        co_return;
    }
    auto fade = AttenuateAsync(time, BgmVolume, _maxDecibel);
    co_await fade;
    // The order matters: the pool is emptied while the level is at the floor, and only then does
    // the level go up, so the old piece is not heard again.
    if (audio::SoundManager* manager = _soundManager.Get()) {
        manager->ClearPool(0);
    }
    SetLevel(BgmVolume, _maxDecibel);
}

tasks::Task<> BgmPlayer::PlayBgmAsync(BgmTitle bgm) {
    auto self = Self<BgmPlayer>();
    // Looked up before the wait, so a title without music fails at once and leaves the current
    // piece playing.
    const std::string sound = SoundOf(bgm);
    co_await tasks::WaitWhile(Services().Scheduler(), [this] { return _isMuting; }, DestroyToken());
    // Any pooled player leads to the fade here, even an idle one; PlayDailyBgmAsync also asks
    // whether it is in use.
    if (FirstPlayer() == nullptr) {
        SetLevel(BgmVolume, _maxDecibel);
        Play(sound);
        co_return;
    }
    auto stop = StopBgmAsync(1000.0F);
    co_await stop;
    // No level is set here, because StopBgmAsync has already restored it for a player with a
    // source.
    Play(sound);
}

tasks::Task<> BgmPlayer::PlayDailyBgmAsync() {
    auto self = Self<BgmPlayer>();
    co_await tasks::WaitWhile(Services().Scheduler(), [this] { return _isMuting; }, DestroyToken());
    audio::SoundPlayer* player = FirstPlayer();
    if (player == nullptr || !player->InUse()) {
        // No music, or a player whose music has ended: the daily music starts.
        SetLevel(BgmVolume, _maxDecibel);
        Play(DailySound);
        co_return;
    }
    // The source reports a clip and not a sound name, so the daily sound is first resolved to its
    // clip in the database. Only the entry's first clip counts as the daily music.
    std::string dailyClip;
    if (audio::SoundManager* manager = _soundManager.Get()) {
        if (const audio::SoundDatabase* database = manager->FindDatabase(DatabaseBgm)) {
            if (const audio::SoundEntry* entry = database->Find(DailySound); entry != nullptr && !entry->clips.empty()) {
                dailyClip = entry->clips.front();
            }
        }
    }
    if (player->Source()->ClipKey() == dailyClip) {
        // The daily music already plays: it goes on, at the current level.
        SetLevel(BgmVolume, _maxDecibel);
        co_return;
    }
    // Changing to the daily music takes a fade of 2000 ms, twice that of PlayBgmAsync.
    auto stop = StopBgmAsync(2000.0F);
    co_await stop;
    Play(DailySound);
}

void BgmPlayer::Describe(engine::ComponentType<BgmPlayer>& type) {
    type.Exposes<IBgmPlayer>()
        .Field("soundManager", &BgmPlayer::_soundManager)
        .Inject<&BgmPlayer::Construct>();
}

}  // namespace vt

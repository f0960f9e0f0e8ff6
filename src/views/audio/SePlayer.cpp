/*
 * Plays a sound through the manager and lets the caller await its end, while levels go straight to
 * the mixer. Both depend on the manager handle, as the mixer is reached through the manager's
 * services. With the manager gone, each call logs a warning and returns. The scheduler is held by
 * reference and has to outlive the player and its pending waits.
 */
#include "views/audio/SePlayer.hpp"

#include <stdexcept>

#include "audio/AudioMixer.hpp"
#include "audio/AudioSource.hpp"
#include "audio/AudioSystem.hpp"
#include "audio/SoundManager.hpp"
#include "audio/SoundPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineServices.hpp"
#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"

namespace vt {

const std::map<SeTitle, std::string>& SePlayer::SeMap() {
    static const std::map<SeTitle, std::string> map{
        {SeTitle::Door, "door"},
        {SeTitle::StairUp, "stair_up"},
        {SeTitle::StairDown, "stair_down"},
        {SeTitle::Rain, "rain"},
    };
    return map;
}

SePlayer::SePlayer(engine::ComponentHandle<audio::SoundManager> soundManager, tasks::FrameScheduler& scheduler)
    : _soundManager(std::move(soundManager)), _scheduler(scheduler) {}

audio::AudioMixer* SePlayer::Mixer() const {
    audio::SoundManager* manager = _soundManager.Get();
    // This class is not a component and has no services of its own, so it borrows the manager's.
    audio::AudioSystem* system =
        manager != nullptr ? manager->Services().GetEngine().Module<audio::AudioSystem>() : nullptr;
    return system != nullptr ? &system->Mixer() : nullptr;
}

tasks::Task<> SePlayer::PlaySeAsync(SeTitle se) {
    const auto found = SeMap().find(se);
    // An unknown title throws inside the coroutine, so the error reaches whoever awaits the task.
    if (found == SeMap().end()) {
        throw std::out_of_range("SeMap has no sound for SeTitle " + std::to_string(static_cast<int>(se)));
    }
    audio::SoundManager* manager = _soundManager.Get();
    if (manager == nullptr) {
        log::Warning("SePlayer: no sound manager; '{}' does not play", found->second);
        co_return;
    }
    audio::SoundPlayer* player = manager->Play(DatabaseSe, found->second);
    // Nothing was started, so there is nothing to wait for.
    if (player == nullptr) {
        co_return;
    }
    _seController = engine::ComponentHandle<audio::SoundPlayer>(player->Self<audio::SoundPlayer>());
    const audio::AudioSource* source = player->Source();
    // A looping sound goes on playing after the task has completed.
    if (source == nullptr || source->Loop()) {
        co_return;
    }
    // The handle is copied into the lambda because the next PlaySeAsync overwrites _seController;
    // reading the member would make this wait follow the newer sound. A dead handle counts as
    // ended.
    auto ended = [handle = _seController] {
        const audio::SoundPlayer* current = handle.Get();
        return current == nullptr || !current->InUse();
    };
    co_await tasks::WaitUntil(_scheduler, ended);
}

void SePlayer::SetDecibel(float decibel) {
    audio::AudioMixer* mixer = Mixer();
    if (mixer == nullptr) {
        log::Warning("SePlayer: no mixer; the effect level stays as it is");
        return;
    }
    // Both levels take the same value, so ambience can't be set apart from the effects here.
    if (!mixer->SetFloat(SeVolume, decibel) || !mixer->SetFloat(AmbienceVolume, decibel)) {
        log::Warning("SePlayer: the mixer lacks '{}' or '{}'", SeVolume, AmbienceVolume);
    }
}

}  // namespace vt

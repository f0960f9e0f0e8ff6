/*
 * Connects the sources in scenes with the mixer and the sound device of one engine. Sources find
 * the system through the engine's module slot, take clips from its cache and enlist while they
 * play. Each frame it drops the sources whose voices have ended and refreshes the gain of the
 * others.
 */
#include "audio/AudioSystem.hpp"

#include <algorithm>

#include "audio/AudioSource.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/core/Engine.hpp"
#include "log/Log.hpp"

namespace vt::audio {

AudioSystem::AudioSystem(engine::Engine& engine, IAudioBackend& backend, bool readMixerFile)
    : _engine(engine), _backend(backend) {
    if (readMixerFile) {
        if (const auto text = engine.Assets().ReadText("audio/mixer")) {
            _mixer = AudioMixer::FromJson(*text, engine.Assets().DataPath("audio/mixer"));
        }
    }
    _slot = engine.AddToSlot(engine::FrameSlot::Audio, [this] { UpdateGains(); });
    engine.SetModule<AudioSystem>(this);
}

AudioSystem::~AudioSystem() {
    // The slot's callback captures this object, so it must be removed before the object goes.
    _engine.RemoveFromSlot(_slot);
    // Withdraws only its own registration; another system set in the meantime stays.
    if (_engine.Module<AudioSystem>() == this) {
        _engine.SetModule<AudioSystem>(nullptr);
    }
    for (AudioSource* source : std::vector<AudioSource*>(_playing)) {
        source->Detach();
    }
}

AudioClipRef AudioSystem::Clip(std::string_view key) {
    const std::string name(key);
    // The cache holds weak references, so a clip is freed with its last holder and loaded again
    // when next asked for.
    if (auto held = _clips[name].lock()) {
        return held;
    }
    AudioClipRef clip = _backend.LoadClip(key);
    _clips[name] = clip;
    return clip;
}

const SoundDatabase* AudioSystem::Database(std::string_view name) {
    auto found = _databases.find(name);
    if (found == _databases.end()) {
        const std::string key = "audio/" + std::string(name) + ".sounds";
        std::optional<SoundDatabase> database;
        if (const auto text = _engine.Assets().ReadText(key)) {
            database = SoundDatabase::FromJson(*text, _engine.Assets().DataPath(key));
        } else {
            log::Warning("{}: no such sound database; its sounds play nothing", _engine.Assets().DataPath(key));
        }
        // A missing database is stored as an empty optional, so the file is looked for and warned
        // about once, not at every sound.
        found = _databases.emplace(std::string(name), std::move(database)).first;
    }
    return found->second ? &*found->second : nullptr;
}

void AudioSystem::AddDatabase(SoundDatabase database) {
    // The name is copied out first because the database is moved from in the next call.
    const std::string name = database.Name();
    _databases.insert_or_assign(name, std::move(database));
}

void AudioSystem::Track(AudioSource* source) {
    if (std::find(_playing.begin(), _playing.end(), source) == _playing.end()) {
        _playing.push_back(source);
    }
}

void AudioSystem::Untrack(AudioSource* source) {
    std::erase(_playing, source);
}

void AudioSystem::UpdateGains() {
    // Works on a copy, since Untrack erases from the list during the loop.
    for (AudioSource* source : std::vector<AudioSource*>(_playing)) {
        if (!source->IsPlaying()) {
            Untrack(source);
            continue;
        }
        source->ApplyGain();
    }
}

}  // namespace vt::audio

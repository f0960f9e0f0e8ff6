/*
 * Plays named sounds on child objects and keeps their volumes in step with the manager's settings.
 * Play looks up the entry, takes a free child or makes one, and sets up its source. The manager
 * holds no list of players: Players gathers them from the children at each call, so what is under
 * the manager is the pool. The master and database volumes reach a source as its scale, apart from
 * the entry's own volume, so Rescale can change them without looking the entry up again.
 */
#include "audio/SoundManager.hpp"

#include <algorithm>

#include "audio/AudioSystem.hpp"
#include "audio/SoundDatabase.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "log/Log.hpp"

namespace vt::audio {

AudioSystem* SoundManager::System() const {
    return Services().GetEngine().Module<AudioSystem>();
}

const SoundDatabase* SoundManager::FindDatabase(std::string_view database) const {
    AudioSystem* system = System();
    return system != nullptr ? system->Database(database) : nullptr;
}

SoundPlayer* SoundManager::Play(std::string_view database, std::string_view sound) {
    const SoundDatabase* found = FindDatabase(database);
    if (found == nullptr) {
        return nullptr;
    }
    const SoundEntry* entry = found->Find(sound);
    if (entry == nullptr) {
        log::Warning("{}: no sound '{}' in the database '{}'", Owner().Path(), sound, database);
        return nullptr;
    }
    SoundPlayer* player = nullptr;
    for (SoundPlayer* candidate : Players()) {
        if (!candidate->InUse()) {
            player = candidate;
            break;
        }
    }
    if (player == nullptr) {
        // The new object goes under the manager, where Players finds it for reuse. It needs its
        // AudioSource as well, because the player's Source() reads it from the same object.
        engine::GameObject& object = Owner().OwnerScene().CreateObject("SoundPlayer", &Owner().GetTransform());
        object.Add<AudioSource>();
        player = &object.Add<SoundPlayer>();
    }
    AudioSource* source = player->Source();
    // A reused player still holds its last sound, so names, clip, group, volume, loop and scale
    // are all set anew before it starts. Rescale later relies on the database name stored here.
    player->SetSound(std::string(database), std::string(sound));
    source->SetClip(entry->clips.empty() ? std::string() : entry->clips.front());
    source->SetGroup(found->OutputGroup());
    source->SetVolume(entry->volume);
    source->SetLoop(entry->loop);
    source->SetScale(ScaleFor(database));
    // A sound without clips still answers its player, but the source is not started.
    if (!entry->clips.empty()) {
        source->Play();
    }
    return player;
}

std::vector<SoundPlayer*> SoundManager::Players() const {
    std::vector<SoundPlayer*> players;
    for (const auto& child : Owner().Children()) {
        if (!child->IsAlive()) {
            continue;
        }
        if (auto* player = child->Get<SoundPlayer>()) {
            players.push_back(player);
        }
    }
    return players;
}

// With five players and keep = 2, all five are stopped, the first two stay and the other three are
// destroyed. A keep of zero or less destroys them all. Players returns its own vector, so the loop
// does not walk the child list while it destroys.
void SoundManager::ClearPool(int keep) {
    int kept = 0;
    for (SoundPlayer* player : Players()) {
        if (AudioSource* source = player->Source()) {
            source->Stop();
        }
        if (kept < keep) {
            ++kept;
        } else {
            player->Owner().Destroy();
        }
    }
}

void SoundManager::SetMasterVolume(float volume) {
    _masterVolume = std::clamp(volume, 0.0F, 1.0F);
    Rescale();
}

float SoundManager::DatabaseVolume(std::string_view database) const {
    const auto found = _databaseVolumes.find(database);
    return found == _databaseVolumes.end() ? 1.0F : found->second;
}

// The value is stored even when no player uses the database yet; Play picks it up through
// ScaleFor.
void SoundManager::SetDatabaseVolume(std::string_view database, float volume) {
    _databaseVolumes.insert_or_assign(std::string(database), std::clamp(volume, 0.0F, 1.0F));
    Rescale();
}

// A master volume of 0.5 and a database volume of 0.4 give 0.2; a database without a set volume
// counts as 1.
float SoundManager::ScaleFor(std::string_view database) const {
    return _masterVolume * DatabaseVolume(database);
}

void SoundManager::Rescale() {
    for (SoundPlayer* player : Players()) {
        if (AudioSource* source = player->Source()) {
            source->SetScale(ScaleFor(player->Database()));
            source->ApplyGain();
        }
    }
}

}  // namespace vt::audio

#pragma once
// Plays sounds by database and name ("SE", "door") on a pool of child player
// objects: a free player is reused, else a new one is made under the manager.
// Each database plays through its mixer group; the manager's own master volume
// and per-database volumes (the scenario's sound settings) multiply on top.
// ClearPool stops every player and keeps at most `keep` of them.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundPlayer.hpp"
#include "engine/core/Component.hpp"

namespace vt::audio {

class AudioSystem;
class SoundDatabase;

class SoundManager : public engine::Component {
public:
    template <class Type>
    static void Describe(Type& type) {
        type.Field("masterVolume", &SoundManager::_masterVolume);
    }

    // The database of a name, or null (with a warning from the audio system).
    const SoundDatabase* FindDatabase(std::string_view database) const;
    // Plays a sound; the player it plays on, or null when the database or the
    // sound is unknown (warned) or there is no audio system.
    SoundPlayer* Play(std::string_view database, std::string_view sound);
    // The players under the manager, in order.
    std::vector<SoundPlayer*> Players() const;
    void ClearPool(int keep = 0);

    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);
    float DatabaseVolume(std::string_view database) const;
    void SetDatabaseVolume(std::string_view database, float volume);

private:
    AudioSystem* System() const;
    float ScaleFor(std::string_view database) const;
    void Rescale();

    float _masterVolume = 1;
    std::map<std::string, float, std::less<>> _databaseVolumes;
};

}  // namespace vt::audio

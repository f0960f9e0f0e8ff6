#pragma once
// One pooled player of a sound manager: a child object with an audio source. It
// is in use while its sound plays; a free one is taken for the next sound.

#include <string>

#include "audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace vt::audio {

class SoundPlayer : public engine::Component {
public:
    AudioSource* Source() const { return Owner().Get<AudioSource>(); }
    bool InUse() const {
        const AudioSource* source = Source();
        return source != nullptr && source->IsPlaying();
    }
    // What it plays or last played.
    const std::string& Database() const { return _database; }
    const std::string& SoundName() const { return _sound; }
    void SetSound(std::string database, std::string sound) {
        _database = std::move(database);
        _sound = std::move(sound);
    }

private:
    std::string _database;
    std::string _sound;
};

}  // namespace vt::audio

/*
 * Plays clips by name and shows their frames on the object's sprite renderer, without applying
 * position keys or events. Play cuts to a clip, while CrossFade keeps the old clip's name and time
 * beside the new one until the fade ends. Step advances both clocks and Show picks which of the
 * two supplies the frame. Clip files are read by Find when a name is first asked for.
 */
#include "engine/anim/ClipPlayer.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/assets/AssetStore.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "log/Log.hpp"

namespace vt::engine {

void ClipPlayer::AddClip(std::string name, AnimationClip clip) {
    _clips.push_back({std::move(name), std::move(clip), {}});
}

// Returns an entry only if its clip is loaded, which is what lets Show dereference the clip
// unchecked. With equal names the first entry is the one used.
ClipPlayer::Entry* ClipPlayer::Find(const std::string& name) {
    // The described clips are copied in only while the list is empty.
    if (_clips.empty() && !_named.empty()) {
        for (const NamedClip& named : _named) {
            _clips.push_back({named.name, std::nullopt, named.clip});
        }
    }
    for (Entry& entry : _clips) {
        if (entry.name != name) {
            continue;
        }
        if (!entry.clip && !entry.key.empty()) {
            AssetStore& assets = Services().Assets();
            const std::string key = entry.key + ".clip";
            if (const auto text = assets.ReadText(key)) {
                entry.clip = AnimationClip::FromJson(*text, assets.DataPath(key));
            } else {
                log::Warning("{}: no such clip (clip '{}' of '{}')", assets.DataPath(key), name, Owner().Path());
            }
            // Cleared whether or not the read worked, so a bad file is read and warned about once.
            entry.key.clear();
        }
        return entry.clip ? &entry : nullptr;
    }
    return nullptr;
}

// Starts from 0 even if the clip is already playing. An unknown name returns false and leaves
// playback as it was.
bool ClipPlayer::Play(const std::string& name) {
    if (Find(name) == nullptr) {
        return false;
    }
    _current = name;
    _previous.clear();
    _seconds = 0;
    _fade = 0;
    Show();
    return true;
}

bool ClipPlayer::CrossFade(const std::string& name, float seconds) {
    // With no fade time or nothing to fade from, this is a plain cut.
    if (seconds <= 0 || _current.empty()) {
        return Play(name);
    }
    if (Find(name) == nullptr) {
        return false;
    }
    // Fading to the clip already playing doesn't restart it.
    if (name == _current) {
        return true;
    }
    // During a running fade the clip being faded in becomes the old one, and the earlier one is
    // dropped.
    _previous = _current;
    _previousSeconds = _seconds;
    _current = name;
    _seconds = 0;
    _fade = seconds;
    _fadeElapsed = 0;
    Show();
    return true;
}

float ClipPlayer::Blend() const {
    return _fade > 0 ? std::min(1.0F, _fadeElapsed / _fade) : 1.0F;
}

void ClipPlayer::Show() {
    // Sprites aren't mixed: the frame switches halfway. In a fade of 0.4 seconds, 0.1 elapsed
    // gives 0.25 and the old clip; 0.2 gives 0.5 and the new one, already 0.2 seconds in.
    const bool oldShows = !_previous.empty() && Blend() < 0.5F;
    Entry* entry = Find(oldShows ? _previous : _current);
    if (entry == nullptr) {
        return;
    }
    const AnimationClip& clip = *entry->clip;
    const float length = clip.Length();
    const float time = oldShows ? _previousSeconds : _seconds;
    const float local = clip.loop && length > 0 ? std::fmod(time, length) : std::min(time, length);
    if (const std::string* frame = clip.FrameAt(local); frame != nullptr && *frame != _frame) {
        _frame = *frame;
        if (auto* renderer = Owner().Get<SpriteRenderer>()) {
            renderer->SetSprite(Services().Assets().LoadSprite(_frame));
        }
    }
}

void ClipPlayer::Step(float deltaSeconds) {
    if (_current.empty()) {
        return;
    }
    _seconds += deltaSeconds;
    if (!_previous.empty()) {
        _previousSeconds += deltaSeconds;
        _fadeElapsed += deltaSeconds;
        if (_fadeElapsed >= _fade) {
            _previous.clear();
            // With the fade at 0, Blend gives 1 and the current clip alone is shown.
            _fade = 0;
        }
    }
    Show();
}

// The clocks aren't reset, so a clip resumes where it stood when the component was disabled.
void ClipPlayer::OnEnable() {
    Engine& engine = Services().GetEngine();
    _slot = engine.AddToSlot(FrameSlot::Animation, [this, &engine] {
        Step(std::chrono::duration<float>(engine.Scheduler().DeltaTime()).count());
    });
}

void ClipPlayer::OnDisable() {
    Services().GetEngine().RemoveFromSlot(_slot);
}

}  // namespace vt::engine

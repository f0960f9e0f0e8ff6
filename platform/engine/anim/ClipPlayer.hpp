#pragma once
// Plays named clips without a state machine: the mirror's reflection plays
// "Front", "Right", "Back" or "Left" as the figure turns. A cross-fade switches
// to the new clip and blends the two over the given seconds; the frame shown is
// the new clip's once the blend is past its middle (pictures do not mix).
//
//   "fields": { "clips": [ { "name": "Front", "clip": "anim/MirrorFront" }, ... ] }

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldCodec.hpp"

namespace vt::engine {

struct NamedClip {
    std::string name;
    std::string clip;
};

template <>
struct FieldCodec<NamedClip> {
    static void Read(const nlohmann::json& value, NamedClip& out, FieldReader& reader) {
        if (!value.is_object() || !value.contains("name") || !value.contains("clip")) {
            reader.Warn("expected { \"name\", \"clip\" }");
            return;
        }
        FieldCodec<std::string>::Read(value["name"], out.name, reader);
        FieldCodec<std::string>::Read(value["clip"], out.clip, reader);
    }
};

class ClipPlayer : public Component {
public:
    template <class Type>
    static void Describe(Type& type) {
        type.Field("clips", &ClipPlayer::_named);
    }

    void AddClip(std::string name, AnimationClip clip);
    // Starts a clip at once; false for a name it does not have.
    bool Play(const std::string& name);
    bool CrossFade(const std::string& name, float seconds);
    const std::string& Current() const { return _current; }
    const std::string& CurrentFrame() const { return _frame; }
    // The new clip's weight during a cross-fade (1 when none runs).
    float Blend() const;

    void Step(float deltaSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        std::string name;
        std::optional<AnimationClip> clip;
        std::string key;
    };
    Entry* Find(const std::string& name);
    void Show();

    std::vector<NamedClip> _named;
    std::vector<Entry> _clips;
    std::string _current;
    std::string _previous;
    std::string _frame;
    float _seconds = 0;
    float _previousSeconds = 0;
    float _fade = 0;
    float _fadeElapsed = 0;
    std::uint64_t _slot = 0;
};

}  // namespace vt::engine

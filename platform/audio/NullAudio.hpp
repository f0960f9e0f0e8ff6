#pragma once
// The sound device of headless runs and tests. It records every call as a line
// ("Load audio/se/door", "Play audio/se/door loop=0 gain=0.5", "Gain 1 0.25",
// "Stop 1") and plays each clip for its length on the unscaled frame clock, so
// a flow that waits for an effect to end can be tested. A clip's length is what
// the test sets (SetLength), else the length of a WAV file of the key in the
// assets, else one second; a key with no sound file and no set length is silent.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "audio/IAudioBackend.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::engine {
class IAssetSource;
}

namespace vt::audio {

class NullAudio final : public IAudioBackend {
public:
    // Without assets, every key has a clip (of its set length or one second).
    explicit NullAudio(tasks::FrameScheduler& scheduler, const engine::IAssetSource* assets = nullptr)
        : _scheduler(scheduler), _assets(assets) {}

    void SetLength(std::string key, tasks::Duration length) { _lengths[std::move(key)] = length; }

    AudioClipRef LoadClip(std::string_view key) override;
    VoiceId Play(const AudioClipRef& clip, bool loop, float gain) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

    const std::vector<std::string>& Calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }
    // The gain a voice plays at now (0 once it ended).
    float GainOf(VoiceId voice) const;
    // Keys of the clips playing now, in the order they started.
    std::vector<std::string> Playing() const;

private:
    struct Voice {
        AudioClipRef clip;
        bool loop = false;
        float gain = 0;
        tasks::Duration end{};
        bool stopped = false;
    };
    bool Alive(const Voice& voice) const;

    tasks::FrameScheduler& _scheduler;
    const engine::IAssetSource* _assets;
    std::map<std::string, tasks::Duration, std::less<>> _lengths;
    std::map<VoiceId, Voice> _voices;
    std::vector<std::string> _calls;
    VoiceId _next = 1;
};

}  // namespace vt::audio

#pragma once
// The scenario's one way to the screen and the speakers. The shell's composite
// of the scenario views implements it (message window, choices, pictures,
// sounds); tests record it. The engine times every wait and fade on its own
// clock and only asks the presentation to animate over the same time, so a
// headless run is exact. Files are content addresses the presentation resolves.

#include <cstdint>
#include <string>
#include <vector>

#include "tasks/Task.hpp"

namespace vt::scenario {

enum class TextLanguage : std::uint8_t { Japanese, English };
enum class SoundChannel : std::uint8_t { Master, Music, Effect, Ambience };

// What the message window shows: the page so far.
struct PageView {
    std::string speaker;
    std::string text;
    bool waitsForTap = false;
};

class IScenarioPresentation {
public:
    virtual ~IScenarioPresentation() = default;

    // Loads the files a label's block names before its play starts; others load on demand.
    virtual tasks::Task<> PreloadAsync(std::vector<std::string> files) = 0;
    virtual void ShowPage(const PageView& page) = 0;
    virtual void SetWindowVisible(bool visible) = 0;
    // Answered by ScenarioEngine::Choose.
    virtual void ShowChoices(const std::vector<std::string>& captions) = 0;
    virtual void HideChoices() = 0;
    // "" removes it.
    virtual void ShowBackground(const std::string& file, float fade) = 0;
    // x from 0 (left edge) to 1 (right edge).
    virtual void ShowCharacter(const std::string& slot, const std::string& file, float x,
                               float fade) = 0;
    // "" hides all.
    virtual void HideCharacter(const std::string& slot, float fade) = 0;
    virtual void ScreenFade(bool toColour, const std::string& colour, float seconds) = 0;
    virtual void PlayMusic(const std::string& file, bool loop, float fade) = 0;
    virtual void StopMusic(float fade) = 0;
    virtual void PlaySound(const std::string& file, bool loop) = 0;
    // "" stops all.
    virtual void StopSound(const std::string& file) = 0;
    virtual void PlayAmbience(const std::string& file) = 0;
    virtual void StopAmbience(float fade) = 0;
    virtual void SetVolume(SoundChannel channel, float volume) = 0;
    // Window, choices, pictures and sounds of the play gone.
    virtual void ClearStage() = 0;
};

}  // namespace vt::scenario

#pragma once
// The screen on which stories play: the scenario engine's presentation. It
// shows the message window with the speaker's name above the text (in the
// language the engine plays), an arrow while the page waits for a tap, the
// choices of a choice, the background and character pictures and a colour
// cover, all by asset key; it plays the music, the ambience and the sound
// effects by asset key through the audio sources of the scene.
//
// A tap on the window goes on to the next page; a tap on a choice picks it.
// The back log lists the pages left and the picks made, in the current
// language. Pictures fade over the time the engine asks; the engine times
// every wait itself, so nothing here decides when a script goes on.
//
// A component of the Scenario scene, bound as IScenarioPresentation; the
// engine it shows is injected.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "rx/Subject.hpp"
#include "scenario/IScenarioPresentation.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"

namespace vt::scenario {
class ScenarioEngine;
}

namespace vt {

class ScenarioStageView final : public engine::Component, public scenario::IScenarioPresentation {
public:
    void Construct(std::shared_ptr<scenario::ScenarioEngine> engine) { _engine = std::move(engine); }

    // IScenarioPresentation
    tasks::Task<> PreloadAsync(std::vector<std::string> files) override;
    void ShowPage(const scenario::PageView& page) override;
    void SetWindowVisible(bool visible) override;
    void ShowChoices(const std::vector<std::string>& captions) override;
    void HideChoices() override;
    void ShowBackground(const std::string& file, float fade) override;
    void ShowCharacter(const std::string& slot, const std::string& file, float x, float fade) override;
    void HideCharacter(const std::string& slot, float fade) override;
    void ScreenFade(bool toColour, const std::string& colour, float seconds) override;
    void PlayMusic(const std::string& file, bool loop, float fade) override;
    void StopMusic(float fade) override;
    void PlaySound(const std::string& file, bool loop) override;
    void StopSound(const std::string& file) override;
    void PlayAmbience(const std::string& file) override;
    void StopAmbience(float fade) override;
    void SetVolume(scenario::SoundChannel channel, float volume) override;
    void ClearStage() override;

    // The player's taps (also wired as scene handlers).
    void OnTapWindow();
    void Choose(int index);
    void ShowBacklog();
    void HideBacklog();
    bool IsBacklogShown() const;
    bool IsWindowShown() const;

    // Each page that waits for a tap, as it is shown: the scenario's save points.
    rx::Observable<scenario::PageView> SavePointObservable() const { return _savePoint.AsObservable(); }
    // The page shown now (speaker and text as on screen).
    const scenario::PageView& CurrentPage() const { return _page; }

    static void Describe(engine::ComponentType<ScenarioStageView>& type);

protected:
    void OnStart() override;

private:
    struct Slot {
        std::string name;
        std::string file;
    };

    void FadeImage(ui::Image& image, float from, float to, float seconds);
    ui::Image* SlotImage(const std::string& slot);
    void StopAllSounds();
    float Gain(scenario::SoundChannel channel) const;

    std::shared_ptr<scenario::ScenarioEngine> _engine;

    engine::ObjectHandle _window;
    engine::ObjectHandle _nameplate;
    engine::ComponentHandle<ui::Text> _nameText;
    engine::ComponentHandle<ui::Text> _messageText;
    engine::ObjectHandle _nextIcon;
    engine::ComponentHandle<ui::Button> _tapArea;
    engine::ObjectHandle _choices;
    std::vector<engine::ComponentHandle<ui::Button>> _choiceButtons;
    std::vector<engine::ComponentHandle<ui::Text>> _choiceTexts;
    engine::ComponentHandle<ui::Image> _background;
    std::vector<engine::ComponentHandle<ui::Image>> _characters;
    engine::ComponentHandle<ui::Image> _cover;
    engine::ObjectHandle _backlog;
    engine::ComponentHandle<ui::Text> _backlogText;
    engine::ComponentHandle<audio::AudioSource> _music;
    engine::ComponentHandle<audio::AudioSource> _ambience;
    std::vector<engine::ComponentHandle<audio::AudioSource>> _sounds;

    std::vector<Slot> _slots;  // by index of _characters; empty name: free
    std::array<float, 4> _volumes{1, 1, 1, 1};
    scenario::PageView _page;
    rx::Subject<scenario::PageView> _savePoint;
};

}  // namespace vt

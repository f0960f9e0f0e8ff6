/*
 * Turns the scenario engine's presentation calls into changes on scene widgets and audio sources,
 * and passes the player's taps back to the engine. Widgets are reached through handles that are
 * checked on use, so a scene may leave parts out. Characters are tracked by slot name in a table
 * parallel to the character images, which the start sizes before any character can be placed.
 * Picture fades run as tweens that nobody waits for, and every sound starts at its channel's
 * volume times the master volume.
 */
#include "views/scenario/ScenarioStageView.hpp"

#include <algorithm>

#include "domain/ColorUtil.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "log/Log.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "ui/layout/RectTransform.hpp"

namespace vt {

namespace {

// Does nothing for a missing object or one already in the wanted state.
void SetActive(const engine::ObjectHandle& handle, bool active) {
    if (engine::GameObject* object = handle.Get(); object != nullptr && object->ActiveSelf() != active) {
        object->SetActive(active);
    }
}

void SetAlpha(ui::Image& image, float alpha) {
    engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

}  // namespace

void ScenarioStageView::OnStart() {
    if (ui::Button* tap = _tapArea.Get(); tap != nullptr) {
        tap->OnClickObservable().Subscribe([this](rx::Unit) { OnTapWindow(); }).AddTo(Disposables());
    }
    for (std::size_t i = 0; i < _choiceButtons.size(); ++i) {
        if (ui::Button* button = _choiceButtons[i].Get(); button != nullptr) {
            // The button's position in the list is the number the engine receives, so the buttons
            // must stand in the order of the captions.
            button->OnClickObservable()
                .Subscribe([this, i](rx::Unit) { Choose(static_cast<int>(i)); })
                .AddTo(Disposables());
        }
    }
    // One slot for each character image, all free. Until this has run the table is empty and no
    // character finds a place.
    _slots.assign(_characters.size(), Slot{});
}

tasks::Task<> ScenarioStageView::PreloadAsync(std::vector<std::string>) {
    // Pictures and sounds are read on first use from the local files and the
    // cached bundles, which the boot has downloaded.
    co_return;
}

void ScenarioStageView::ShowPage(const scenario::PageView& page) {
    _page = page;
    SetActive(_window, true);
    SetActive(_nameplate, !page.speaker.empty());
    if (ui::Text* name = _nameText.Get(); name != nullptr) {
        name->SetText(page.speaker);
    }
    if (ui::Text* text = _messageText.Get(); text != nullptr) {
        text->SetText(page.text);
    }
    SetActive(_nextIcon, page.waitsForTap);
    // Sent last, so a subscriber that looks at the stage finds the window, the texts and the
    // stored page already those of this save point.
    if (page.waitsForTap) {
        _savePoint.OnNext(page);
    }
}

void ScenarioStageView::SetWindowVisible(bool visible) {
    SetActive(_window, visible);
}

// Captions fill the buttons from the first one on. With two captions and four buttons, the last
// two buttons are hidden and their texts emptied; with five captions the fifth is dropped with a
// warning.
void ScenarioStageView::ShowChoices(const std::vector<std::string>& captions) {
    if (captions.size() > _choiceButtons.size()) {
        log::Warning("The stage shows {} of {} choices", _choiceButtons.size(), captions.size());
    }
    for (std::size_t i = 0; i < _choiceButtons.size(); ++i) {
        const bool shown = i < captions.size();
        if (ui::Button* button = _choiceButtons[i].Get(); button != nullptr) {
            button->Owner().SetActive(shown);
        }
        if (i < _choiceTexts.size()) {
            if (ui::Text* text = _choiceTexts[i].Get(); text != nullptr) {
                text->SetText(shown ? captions[i] : std::string());
            }
        }
    }
    SetActive(_choices, !captions.empty());
}

void ScenarioStageView::HideChoices() {
    SetActive(_choices, false);
}

void ScenarioStageView::ShowBackground(const std::string& file, float fade) {
    ui::Image* background = _background.Get();
    if (background == nullptr) {
        return;
    }
    // An empty key takes the background away at once, without a fade; clearing the stage relies on
    // this.
    if (file.empty()) {
        background->SetSprite({}, nullptr);
        background->Owner().SetActive(false);
        return;
    }
    background->SetSprite(file, nullptr);
    background->Owner().SetActive(true);
    FadeImage(*background, 0, 1, fade);
}

// Finds the image a slot name already holds, or else claims the first free one for it. With "left"
// in image 0, asking for "right" claims image 1, and later calls with "right" get image 1 again
// until the slot is hidden. Returns null when every image is taken.
ui::Image* ScenarioStageView::SlotImage(const std::string& slot) {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].name == slot) {
            return _characters[i].Get();
        }
    }
    // Runs only after the whole table was searched for the name; taking a free place earlier could
    // give one name two images, since hiding leaves gaps in the middle.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].name.empty()) {
            _slots[i].name = slot;
            return _characters[i].Get();
        }
    }
    log::Warning("The stage has no room for the character slot '{}'", slot);
    return nullptr;
}

void ScenarioStageView::ShowCharacter(const std::string& slot, const std::string& file, float x, float fade) {
    ui::Image* image = SlotImage(slot);
    if (image == nullptr) {
        return;
    }
    // The position is a fraction of the parent's width: 0 is the left edge, 0.5 the middle, 1 the
    // right edge. Both anchors get the same x and the offset becomes 0, while the vertical values
    // stay as the scene set them.
    const float at = std::clamp(x, 0.0F, 1.0F);
    const ui::RectTransform rect(image->Owner());
    rect.SetAnchorMin({at, rect.AnchorMin().y});
    rect.SetAnchorMax({at, rect.Data().anchorMax.y});
    rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
    // Must be read before the sprite is set and the object activated, as both change the answer. A
    // character shown again with the same picture only moves; fading it from 0 would make it
    // blink.
    const bool sameFile = image->SpriteKey() == file && image->Owner().ActiveSelf();
    image->SetSprite(file, nullptr);
    image->Owner().SetActive(true);
    if (!sameFile) {
        FadeImage(*image, 0, 1, fade);
    }
}

// An empty name hides every character. Resetting the slot also frees its image for another name.
void ScenarioStageView::HideCharacter(const std::string& slot, float) {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (slot.empty() || _slots[i].name == slot) {
            _slots[i] = Slot{};
            if (ui::Image* image = _characters[i].Get(); image != nullptr) {
                image->Owner().SetActive(false);
            }
        }
    }
}

void ScenarioStageView::ScreenFade(bool toColour, const std::string& colour, float seconds) {
    ui::Image* cover = _cover.Get();
    if (cover == nullptr) {
        return;
    }
    // A colour that cannot be parsed falls back to black.
    engine::Color tint = ParseHtmlColor(colour).value_or(engine::Color{0, 0, 0, 1});
    // A cover already on screen goes on from its present alpha, so a fade that turns back halfway
    // does not jump. A hidden one starts at the opposite end: 0 when covering, 1 when uncovering.
    tint.a = cover->Owner().ActiveSelf() ? cover->GetColor().a : (toColour ? 0.0F : 1.0F);
    cover->SetColor(tint);
    cover->Owner().SetActive(true);
    FadeImage(*cover, tint.a, toColour ? 1.0F : 0.0F, seconds);
}

// Sets the starting alpha at once and lets a tween carry it to the end value. A time of zero or
// less applies the end value directly and starts no tween. The caller is not told when the fade
// ends.
void ScenarioStageView::FadeImage(ui::Image& image, float from, float to, float seconds) {
    SetAlpha(image, from);
    if (seconds <= 0) {
        SetAlpha(image, to);
        return;
    }
    engine::ComponentHandle<ui::Image> handle(image.Self<ui::Image>());
    auto tween = Services().Tweens().Float(
        [handle] { return handle.Get() != nullptr ? handle.Get()->GetColor().a : 0.0F; },
        [handle](float alpha) {
            if (ui::Image* target = handle.Get(); target != nullptr) {
                SetAlpha(*target, alpha);
            }
        },
        to, seconds);
    // Ties the tween to the image's own object rather than to the stage.
    tween->SetLink(engine::ObjectHandle(image.Owner().shared_from_this()));
}

// The master volume scales each channel: master 0.5 and music 0.8 give 0.4. The channel's enum
// value is the index into the volume array, so it must stay below its size of 4.
float ScenarioStageView::Gain(scenario::SoundChannel channel) const {
    return _volumes[static_cast<std::size_t>(scenario::SoundChannel::Master)] *
           _volumes[static_cast<std::size_t>(channel)];
}

void ScenarioStageView::PlayMusic(const std::string& file, bool loop, float) {
    if (audio::AudioSource* music = _music.Get(); music != nullptr) {
        music->SetClip(file);
        music->SetLoop(loop);
        music->SetVolume(Gain(scenario::SoundChannel::Music));
        music->Play();
    }
}

void ScenarioStageView::StopMusic(float) {
    if (audio::AudioSource* music = _music.Get(); music != nullptr) {
        music->Stop();
    }
}

// Takes the first source that is not playing, so effects can overlap up to the number of sources.
// When all are busy the new sound is dropped with a warning and none of the running ones is cut
// off. A looping effect holds its source until it is stopped.
void ScenarioStageView::PlaySound(const std::string& file, bool loop) {
    audio::AudioSource* free = nullptr;
    for (const auto& handle : _sounds) {
        if (audio::AudioSource* source = handle.Get(); source != nullptr && !source->IsPlaying()) {
            free = source;
            break;
        }
    }
    if (free == nullptr) {
        log::Warning("Every sound channel of the stage is busy; '{}' is not played", file);
        return;
    }
    free->SetClip(file);
    free->SetLoop(loop);
    free->SetVolume(Gain(scenario::SoundChannel::Effect));
    free->Play();
}

// Stops every source whose clip has this key, as the same effect may be playing on several; an
// empty key stops them all.
void ScenarioStageView::StopSound(const std::string& file) {
    for (const auto& handle : _sounds) {
        if (audio::AudioSource* source = handle.Get(); source != nullptr && (file.empty() || source->ClipKey() == file)) {
            source->Stop();
        }
    }
}

void ScenarioStageView::PlayAmbience(const std::string& file) {
    if (audio::AudioSource* ambience = _ambience.Get(); ambience != nullptr) {
        ambience->SetClip(file);
        ambience->SetLoop(true);
        ambience->SetVolume(Gain(scenario::SoundChannel::Ambience));
        ambience->Play();
    }
}

void ScenarioStageView::StopAmbience(float) {
    if (audio::AudioSource* ambience = _ambience.Get(); ambience != nullptr) {
        ambience->Stop();
    }
}

// Music and ambience are set again whichever channel changed, because a new master volume affects
// both. Effects take their volume when they start, so one already playing keeps the old one.
void ScenarioStageView::SetVolume(scenario::SoundChannel channel, float volume) {
    _volumes[static_cast<std::size_t>(channel)] = std::clamp(volume, 0.0F, 1.0F);
    if (audio::AudioSource* music = _music.Get(); music != nullptr) {
        music->SetVolume(Gain(scenario::SoundChannel::Music));
    }
    if (audio::AudioSource* ambience = _ambience.Get(); ambience != nullptr) {
        ambience->SetVolume(Gain(scenario::SoundChannel::Ambience));
    }
}

void ScenarioStageView::StopAllSounds() {
    StopMusic(0);
    StopAmbience(0);
    StopSound({});
}

// Empties the stage through the same calls the engine uses, with empty keys meaning "remove" or
// "all" and a fade time of 0. The channel volumes are settings rather than stage content and are
// left alone.
void ScenarioStageView::ClearStage() {
    _page = {};
    SetActive(_window, false);
    HideChoices();
    HideBacklog();
    ShowBackground({}, 0);
    HideCharacter({}, 0);
    if (ui::Image* cover = _cover.Get(); cover != nullptr) {
        cover->Owner().SetActive(false);
    }
    StopAllSounds();
}

// While the back log is open a tap only closes it; otherwise the story would move on unseen behind
// the log.
void ScenarioStageView::OnTapWindow() {
    if (IsBacklogShown()) {
        HideBacklog();
        return;
    }
    if (_engine != nullptr) {
        _engine->Tap();
    }
}

// A tap is dropped unless the engine is waiting for a choice, so a second tap after the pick does
// not reach it.
void ScenarioStageView::Choose(int index) {
    if (_engine != nullptr && _engine->IsWaitingForChoice()) {
        _engine->Choose(index);
    }
}

// Builds the whole log anew at each opening, in the language the engine has at that moment. A
// spoken line reads "Name: text", a pick "> text", and narration without a speaker is the bare
// text. The log does not change while it stays open.
void ScenarioStageView::ShowBacklog() {
    if (_engine == nullptr) {
        return;
    }
    const scenario::TextLanguage language = _engine->Language();
    std::string lines;
    for (const scenario::BacklogEntry& entry : _engine->Backlog()) {
        // The break goes before each entry but the first, so the log does not end in an empty
        // line.
        if (!lines.empty()) {
            lines += '\n';
        }
        if (entry.isChoice) {
            lines += "> ";
        } else if (!entry.Speaker(language).empty()) {
            lines += entry.Speaker(language) + ": ";
        }
        lines += entry.Text(language);
    }
    if (ui::Text* text = _backlogText.Get(); text != nullptr) {
        text->SetText(std::move(lines));
    }
    SetActive(_backlog, true);
}

void ScenarioStageView::HideBacklog() {
    SetActive(_backlog, false);
}

// A scene without a back log counts as not shown, so window taps go straight to the engine.
bool ScenarioStageView::IsBacklogShown() const {
    const engine::GameObject* backlog = _backlog.Get();
    return backlog != nullptr && backlog->ActiveSelf();
}

bool ScenarioStageView::IsWindowShown() const {
    const engine::GameObject* window = _window.Get();
    return window != nullptr && window->ActiveSelf();
}

// Exposed both as the engine's presentation and under its own type, because the save-point stream
// and the back log are not part of the presentation's overrides.
void ScenarioStageView::Describe(engine::ComponentType<ScenarioStageView>& type) {
    type.Exposes<scenario::IScenarioPresentation>()
        .Exposes<ScenarioStageView>()
        .Field("window", &ScenarioStageView::_window)
        .Field("nameplate", &ScenarioStageView::_nameplate)
        .Field("nameText", &ScenarioStageView::_nameText)
        .Field("messageText", &ScenarioStageView::_messageText)
        .Field("nextIcon", &ScenarioStageView::_nextIcon)
        .Field("tapArea", &ScenarioStageView::_tapArea)
        .Field("choices", &ScenarioStageView::_choices)
        .Field("choiceButtons", &ScenarioStageView::_choiceButtons)
        .Field("choiceTexts", &ScenarioStageView::_choiceTexts)
        .Field("background", &ScenarioStageView::_background)
        .Field("characters", &ScenarioStageView::_characters)
        .Field("cover", &ScenarioStageView::_cover)
        .Field("backlog", &ScenarioStageView::_backlog)
        .Field("backlogText", &ScenarioStageView::_backlogText)
        .Field("music", &ScenarioStageView::_music)
        .Field("ambience", &ScenarioStageView::_ambience)
        .Field("sounds", &ScenarioStageView::_sounds)
        .Handler<&ScenarioStageView::OnTapWindow>("OnTapWindow")
        .Handler<&ScenarioStageView::ShowBacklog>("ShowBacklog")
        .Handler<&ScenarioStageView::HideBacklog>("HideBacklog")
        .Inject<&ScenarioStageView::Construct>();
}

}  // namespace vt

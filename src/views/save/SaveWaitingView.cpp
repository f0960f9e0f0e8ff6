/*
 * Shows and hides one popup whose mask colour, text and slide tweens are set up per call. Show,
 * ClearMaskShow and Hide each advance the counter _showing, and the slide coroutine compares the
 * value it was given with the current one after its wait, so an outdated show builds no tweens.
 * The tweens stay in _tweens until StopSlides kills them.
 */
#include "views/save/SaveWaitingView.hpp"

#include "engine/anim/Tween.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "tasks/Awaiters.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Image.hpp"
#include "ui/widgets/Text.hpp"

namespace vt {

void SaveWaitingView::OnStart() {
    if (ui::Image* mask = _waitingMaskImage.Get()) {
        _maskColor = mask->GetColor();
        _haveMaskColor = true;
    }
}

void SaveWaitingView::SetMaskColor(engine::Color color) {
    if (ui::Image* mask = _waitingMaskImage.Get()) {
        mask->SetColor(color);
    }
}

void SaveWaitingView::Show() {
    const std::uint64_t showing = ++_showing;
    if (ui::Text* text = _savingText.Get()) {
        text->SetEnabled(true);
    }
    // A show may come before OnStart has run. The scene's colour has to be read before
    // SetMaskColor overwrites it, or the transparent mask of a clear show would be remembered as
    // the normal one.
    if (!_haveMaskColor) {
        OnStart();
    }
    SetMaskColor(_maskColor);
    if (ui::UiView* popup = _waitingPopup.Get()) {
        popup->Show();
    }
    SlideTextAsync(showing).Forget();
}

tasks::Task<> SaveWaitingView::SlideTextAsync(std::uint64_t showing) {
    auto self = Self<SaveWaitingView>();
    auto ready = [text = _savingText] {
        const ui::Text* widget = text.Get();
        return widget != nullptr && widget->Enabled() && widget->Owner().ActiveInHierarchy();
    };
    // The slide needs the text enabled and active in the hierarchy, so the character count is read
    // only after this wait.
    co_await tasks::WaitUntil(Services().Scheduler(), ready, DestroyToken());
    if (showing != _showing) {
        co_return;  // hidden (or shown again) meanwhile
    }
    StopSlides();
    const std::shared_ptr<ui::Text> text = _savingText.Lock();
    const engine::ObjectHandle link = text->Owner().Handle();
    const int count = text->CharacterCount();
    for (int index = 0; index < count; ++index) {
        const engine::ComponentHandle<ui::Text> handle(text);
        // The callbacks look the text up on each call, so a tween that outlives it reads 0 and
        // writes nothing.
        auto get = [handle, index] {
            const ui::Text* widget = handle.Get();
            return widget != nullptr ? widget->CharacterOffset(index).x : 0.0F;
        };
        auto set = [handle, index](float x) {
            if (ui::Text* widget = handle.Get()) {
                widget->SetCharacterOffset(index, {x, 0});
            }
        };
        // Each character heads for x = -100 after its own delay: index 0 starts at once, index 5
        // after 0.5 s and arrives at 2.5 s.
        auto tween = Services().Tweens().Float(get, set, -SlideDistance, SlideSeconds);
        tween->SetDelay(SlideStagger * static_cast<float>(index)).SetLink(link);
        _tweens.push_back(std::move(tween));
    }
}

void SaveWaitingView::StopSlides() {
    for (const auto& tween : _tweens) {
        tween->Kill();
    }
    _tweens.clear();
}

void SaveWaitingView::ClearMaskShow() {
    ++_showing;
    if (ui::Text* text = _savingText.Get()) {
        text->SetEnabled(false);
    }
    if (!_haveMaskColor) {
        OnStart();
    }
    SetMaskColor({0, 0, 0, 0});
    if (ui::UiView* popup = _waitingPopup.Get()) {
        popup->Show();
    }
}

void SaveWaitingView::Hide() {
    ++_showing;
    // The tweens are killed before the offsets are cleared; a live one would move its character
    // again.
    StopSlides();
    if (ui::Text* text = _savingText.Get()) {
        text->ClearCharacterOffsets();
    }
    if (ui::UiView* popup = _waitingPopup.Get()) {
        popup->Hide();
    }
}

// Completed tweens remain in the list until the next StopSlides, so they are filtered out here and
// the list's size is not the answer.
std::size_t SaveWaitingView::RunningSlides() const {
    std::size_t running = 0;
    for (const auto& tween : _tweens) {
        if (!tween->IsKilled() && !tween->IsCompleted()) {
            ++running;
        }
    }
    return running;
}

void SaveWaitingView::Describe(engine::ComponentType<SaveWaitingView>& type) {
    type.Exposes<ISaveWaitingView>()
        .Field("waitingPopup", &SaveWaitingView::_waitingPopup)
        .Field("savingText", &SaveWaitingView::_savingText)
        .Field("waitingMaskImage", &SaveWaitingView::_waitingMaskImage);
}

}  // namespace vt

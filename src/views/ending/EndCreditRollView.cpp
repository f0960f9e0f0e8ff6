/*
 * Plays the end credits as three pairs of notes, one note at a time, between showing and hiding
 * the view. PlayMovieAsync runs the whole sequence, ShowNoteAsync gives each pair its own
 * cancellation source, and ShowOneNoteAsync fades a note in, holds it and fades it out. The skip
 * button cancels the current source, and the exception travels up to PlayMovieAsync, which tells a
 * skip from the view's destruction.
 */
#include "views/ending/EndCreditRollView.hpp"

#include <chrono>

#include "domain/LocalizeManager.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "tasks/Awaiters.hpp"
#include "tasks/TaskExceptions.hpp"
#include "ui/kit/GradientView.hpp"
#include "ui/kit/TweenExtension.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Text.hpp"

namespace vt {

namespace {

// Fades a note's alpha; a cancelled fade stops where it stands.
tasks::Task<> FadeAsync(ui::Text& text, float seconds, float to, engine::Ease ease,
                        tasks::CancellationToken token) {
    auto tween = ui::TweenExtension::FadeAlpha(text, seconds, to, ease);
    try {
        auto done = tween->AwaitAsync(token);
        co_await done;
    } catch (...) {
        tween->Kill();
        // Rethrown so that the cancellation also ends the waiting callers, up to PlayMovieAsync.
        throw;
    }
}

}  // namespace

void EndCreditRollView::OnCreate() {
    if (ui::Button* skip = _skipButton.Get()) {
        skip->OnClickObservable()
            .Subscribe([this](const rx::Unit&) { _cancellationTokenSource.Cancel(); })
            .AddTo(Disposables());
        // Stays off until PlayMovieAsync has the view on screen.
        skip->SetInteractable(false);
    }
}

void EndCreditRollView::OnEnable() {
    _gradient.Start(Services().Scheduler(), _gradientEffect);
}

void EndCreditRollView::OnDisable() {
    _gradient.Stop();
}

tasks::Task<> EndCreditRollView::PlayMovieAsync() {
    auto self = Self<EndCreditRollView>();
    LocalizeManager& texts = LocalizeManager::Current();
    // All six texts are fetched before the roll starts, so a change of language during it does not
    // mix languages.
    const std::string notes[] = {
        texts.GetText(LocalizeKey::Credit0101), texts.GetText(LocalizeKey::Credit0102),
        texts.GetText(LocalizeKey::Credit0201), texts.GetText(LocalizeKey::Credit0202),
        texts.GetText(LocalizeKey::Credit0301), texts.GetText(LocalizeKey::Credit0302),
    };
    for (const auto& text : {_leftTopText, _rightBottomText}) {
        if (ui::Text* note = text.Get()) {
            // A skipped roll can leave a note partly visible, so both are cleared before the view
            // appears.
            note->SetAlpha(0);
        }
    }
    if (ui::UiView* view = _uiView.Get()) {
        auto shown = view->ShowAsync(DestroyToken());
        co_await shown;
    }
    if (_skipButton) {
        // The button takes taps once the screen shows it.
        auto skipReady = [skip = _skipButton] {
            const ui::Button* button = skip.Get();
            // A button that has gone counts as ready; otherwise the wait would last until the view
            // is destroyed.
            return button == nullptr || button->IsActiveAndEnabled();
        };
        co_await tasks::WaitUntil(Services().Scheduler(), skipReady, DestroyToken());
        if (ui::Button* skip = _skipButton.Get()) {
            skip->SetInteractable(true);
        }
    }
    try {
        for (int pair = 0; pair < 3; ++pair) {
            // Pair 1 takes notes[2] for the left and notes[3] for the right. The try surrounds the
            // whole loop, so one skip also drops the pairs still to come.
            auto note = ShowNoteAsync(notes[2 * pair], notes[2 * pair + 1]);
            co_await note;
        }
    } catch (const tasks::OperationCanceledException&) {
        // A skip ends the notes; the view going away ends the roll.
        if (DestroyToken().IsCancellationRequested()) {
            throw;
        }
    }
    if (ui::UiView* view = _uiView.Get()) {
        auto hidden = view->HideAsync(DestroyToken());
        co_await hidden;
    }
    if (ui::Button* skip = _skipButton.Get()) {
        skip->SetInteractable(false);
    }
}

tasks::Task<> EndCreditRollView::ShowNoteAsync(std::string leftTopNote, std::string rightBottomNote) {
    // Linked to the destroy token, so the fades and the hold stop on a skip as well as on
    // destruction.
    _cancellationTokenSource = tasks::CancellationTokenSource::CreateLinkedTokenSource({DestroyToken()});
    const tasks::CancellationToken token = _cancellationTokenSource.Token();
    auto left = ShowOneNoteAsync(_leftTopText, std::move(leftTopNote), token);
    // The left note has faded out completely before the right one starts.
    co_await left;
    auto right = ShowOneNoteAsync(_rightBottomText, std::move(rightBottomNote), token);
    co_await right;
}

tasks::Task<> EndCreditRollView::ShowOneNoteAsync(engine::ComponentHandle<ui::Text> text, std::string note,
                                                  tasks::CancellationToken token) {
    // The lock keeps the text widget alive across the awaits, since FadeAsync takes it by
    // reference. A missing widget ends the note at once, without its fades or hold.
    const auto shown = text.Lock();
    if (!shown) {
        co_return;
    }
    shown->SetText(std::move(note));
    auto in = FadeAsync(*shown, FadeSeconds, 1, engine::Ease::OutQuad, token);
    co_await in;
    co_await tasks::Delay(Services().Scheduler(), std::chrono::milliseconds(HoldMilliseconds), token);
    auto out = FadeAsync(*shown, FadeSeconds, 0, engine::Ease::InQuad, token);
    co_await out;
}

void EndCreditRollView::Describe(engine::ComponentType<EndCreditRollView>& type) {
    type.Exposes<IEndCreditRollView>()
        .Field("uiView", &EndCreditRollView::_uiView)
        .Field("leftTopText", &EndCreditRollView::_leftTopText)
        .Field("rightBottomText", &EndCreditRollView::_rightBottomText)
        .Field("skipButton", &EndCreditRollView::_skipButton)
        .Field("gradientEffect", &EndCreditRollView::_gradientEffect);
}

}  // namespace vt

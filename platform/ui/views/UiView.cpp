/*
 * Drives a view between hidden and shown through one number, the progress from 0 to 1. Show and
 * Hide both enter Go, which either jumps to the goal or starts a tween; each tween step passes its
 * value to Apply, which turns it into alpha, scale and position, and the end goes through Finish
 * to the handlers. SetState keeps the canvas group's raycasts in step with the state and publishes
 * each change. The async forms wait on the same tween.
 */
#include "ui/views/UiView.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/anim/Tween.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "tasks/TaskExceptions.hpp"
#include "ui/UiFieldCodecs.hpp"
#include "ui/layout/CanvasGroup.hpp"
#include "ui/layout/RectTransform.hpp"


namespace vt::ui {

CanvasGroup& UiView::Group() {
    if (auto* group = Owner().Get<CanvasGroup>()) {
        return *group;
    }
    return Owner().Add<CanvasGroup>();
}

void UiView::OnCreate() {
    // The rest position must be read before the first Apply, which may move the object: a hidden
    // slide view stands at rest plus its offset.
    RectTransform rect(Owner());
    _restPosition = rect.AnchoredPosition();
    _haveRest = true;
    SetVisibleImmediately(_startVisible);
}

void UiView::OnDestroy() {
    if (_tween) {
        _tween->Kill();
        _tween.reset();
    }
}

void UiView::SetVisibleImmediately(bool visible) {
    if (_tween) {
        _tween->Kill();
        _tween.reset();
    }
    _progress = visible ? 1.0F : 0.0F;
    Apply(_progress, visible ? _show : _hide);
    // State subscribers hear this jump too, though onShown and onHidden do not run.
    SetState(visible ? UiViewState::Visible : UiViewState::NotVisible);
}

void UiView::Show() {
    Go(true);
}

void UiView::Hide() {
    Go(false);
}

void UiView::Go(bool show) {
    if (!IsAlive()) {
        return;
    }
    const UiViewState target = show ? UiViewState::Visible : UiViewState::NotVisible;
    const UiViewState moving = show ? UiViewState::Showing : UiViewState::Hiding;
    // A repeated call leaves the running animation alone, so its handlers run once.
    if (_state == target || _state == moving) {
        return;
    }
    if (_tween) {
        _tween->Kill();  // an interrupted animation turns back from where it stands
        _tween.reset();
    }
    const UiTransition& transition = show ? _show : _hide;
    const float goal = show ? 1.0F : 0.0F;
    // The part of the way still to go scales the duration: a hide stopped at progress 0.4 leaves
    // 0.6 for the show, so 0.25 s becomes 0.15 s.
    const float remaining = std::abs(goal - _progress);
    // Published even when the change is immediate, so subscribers hear Showing or Hiding before
    // the end state.
    SetState(moving);
    if (transition.kind == TransitionKind::None || transition.seconds <= 0 || remaining <= 0) {
        _progress = goal;
        Apply(_progress, transition);
        Finish(show);
        return;
    }
    engine::ObjectHandle handle = Owner().Handle();
    auto self = Self<UiView>();
    // The tween's callbacks hold the view weakly, because the view itself owns the tween and a
    // strong reference would form a cycle.
    std::weak_ptr<UiView> weak = self;
    _tween = Services().Tweens().Float(
        [weak] {
            const auto view = weak.lock();
            return view ? view->_progress : 0.0F;
        },
        [weak, show](float value) {
            if (const auto view = weak.lock()) {
                view->_progress = value;
                view->Apply(value, show ? view->_show : view->_hide);
            }
        },
        goal, transition.seconds * remaining);
    _tween->SetEase(transition.ease).SetLink(handle).OnComplete([weak, show] {
        if (const auto view = weak.lock()) {
            // Dropped before Finish, so a handler that calls Show or Hide finds no finished tween
            // to kill.
            view->_tween.reset();
            view->Finish(show);
        }
    });
}

// Alpha, scale and position are all written each time, whatever the kind. With a slide offset of
// (0, -750), progress 0.2 puts the view 600 units below rest, and progress 1 puts it at rest.
void UiView::Apply(float progress, const UiTransition& transition) {
    CanvasGroup& group = Group();
    RectTransform rect(Owner());
    engine::Transform& transform = Owner().GetTransform();
    // Whatever another transition left behind returns to rest first.
    float alpha = progress > 0 ? 1.0F : 0.0F;
    engine::Vector3 scale{1, 1, 1};
    engine::Vector2 position = _restPosition;
    switch (transition.kind) {
        case TransitionKind::Fade: alpha = progress; break;
        case TransitionKind::Scale: scale = {progress, progress, 1}; break;
        case TransitionKind::Slide: position = _restPosition + transition.offset * (1 - progress); break;
        case TransitionKind::None: break;
    }
    group.SetAlpha(alpha);
    transform.SetLocalScale(scale);
    // Before OnCreate has read the rest position, the object's own place is left untouched.
    if (_haveRest) {
        rect.SetAnchoredPosition(position);
    }
}

void UiView::Finish(bool shown) {
    CanvasGroup& group = Group();
    group.SetBlocksRaycasts(shown);
    group.SetInteractable(shown);
    SetState(shown ? UiViewState::Visible : UiViewState::NotVisible);
    // Keeps the view alive while the handlers run, as one of them may destroy it.
    const auto self = Self<UiView>();
    (shown ? _onShown : _onHidden).Invoke();
}

void UiView::SetState(UiViewState state) {
    _state = state;
    CanvasGroup& group = Group();
    switch (state) {
        case UiViewState::Visible:
            group.SetBlocksRaycasts(true);
            group.SetInteractable(true);
            break;
        case UiViewState::NotVisible:
            // Hidden: nothing drawn, taps go through.
            group.SetAlpha(0);
            group.SetBlocksRaycasts(false);
            group.SetInteractable(false);
            break;
        case UiViewState::Showing:
        case UiViewState::Hiding:
            group.SetBlocksRaycasts(true);
            group.SetInteractable(false);
            break;
    }
    _stateChanged.OnNext(state);
}

tasks::Task<> UiView::AwaitState(UiViewState target, tasks::CancellationToken token) {
    auto self = Self<UiView>();
    if (_state == target) {
        co_return;
    }
    // Not at the target and nothing running, as when Go refused a view that is no longer alive:
    // there is nothing to wait for.
    if (!_tween) {
        throw tasks::OperationCanceledException();
    }
    // Own reference to the tween, since the member is reset on completion or interruption during
    // the wait.
    const std::shared_ptr<engine::Tween> tween = _tween;
    tasks::CancellationTokenSource linked =
        tasks::CancellationTokenSource::CreateLinkedTokenSource({token, DestroyToken()});
    tasks::Task<> wait = tween->AwaitAsync(linked.Token());
    co_await wait;
    // The end of the wait alone does not prove success, so the state is checked again.
    if (_state != target) {
        throw tasks::OperationCanceledException();
    }
}

// Not a coroutine itself: Show has already run when the caller receives the task.
tasks::Task<> UiView::ShowAsync(tasks::CancellationToken token) {
    Show();
    return AwaitState(UiViewState::Visible, std::move(token));
}

tasks::Task<> UiView::HideAsync(tasks::CancellationToken token) {
    Hide();
    return AwaitState(UiViewState::NotVisible, std::move(token));
}

void UiView::Describe(engine::ComponentType<UiView>& type) {
    DescribeView(type);
}

}  // namespace vt::ui

#pragma once
// A window that shows and hides: Visible, NotVisible, Showing and Hiding. Show
// and hide animate as the scene file says (fade, scale, slide; seconds and ease)
// or act at once, and call onShown and onHidden when they finish. A hidden view
// stays active but draws nothing and lets taps through to what is behind; a view
// on its way in or out takes no taps. A show that interrupts a hide (or the other
// way round) turns back from where the animation stands, so a quick double tap
// never makes a window jump.
//
// The view keeps a canvas group on its object for its alpha and raycasts.

#include <cstdint>
#include <memory>

#include "engine/anim/Ease.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/HandlerList.hpp"
#include "engine/math/Math.hpp"
#include "ui/UiFieldCodecs.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"

namespace vt::engine {
class Tween;
}

namespace vt::ui {

class CanvasGroup;

enum class UiViewState { Visible, NotVisible, Showing, Hiding };
enum class TransitionKind { None, Fade, Scale, Slide };

struct UiTransition {
    TransitionKind kind = TransitionKind::None;
    float seconds = 0;
    engine::Ease ease = engine::Ease::OutQuad;
    engine::Vector2 offset{0, -750};  // slide: where it comes from, canvas units
};

}  // namespace vt::ui

namespace vt::engine {

// Transitions in scene files: {"kind": "Fade", "seconds": 0.25, "ease": "OutQuad", "offset": [0, -750]}.
template <>
struct FieldCodec<ui::TransitionKind> {
    static void Read(const nlohmann::json& value, ui::TransitionKind& out, FieldReader& reader) {
        static const std::array<std::pair<const char*, ui::TransitionKind>, 4> names{{
            {"None", ui::TransitionKind::None},
            {"Fade", ui::TransitionKind::Fade},
            {"Scale", ui::TransitionKind::Scale},
            {"Slide", ui::TransitionKind::Slide},
        }};
        ReadEnumByName(value, out, reader, names);
    }
};
template <>
struct FieldCodec<ui::UiTransition> {
    static void Read(const nlohmann::json& value, ui::UiTransition& out, FieldReader& reader) {
        if (!value.is_object()) {
            reader.Warn("expected {\"kind\", \"seconds\", \"ease\", \"offset\"}");
            return;
        }
        for (const auto& [key, member] : value.items()) {
            if (key == "kind") {
                FieldCodec<ui::TransitionKind>::Read(member, out.kind, reader);
            } else if (key == "seconds") {
                FieldCodec<float>::Read(member, out.seconds, reader);
            } else if (key == "ease") {
                FieldCodec<Ease>::Read(member, out.ease, reader);
            } else if (key == "offset") {
                FieldCodec<Vector2>::Read(member, out.offset, reader);
            } else {
                reader.Warn("unknown transition member '" + key + "'");
            }
        }
    }
};
}  // namespace vt::engine

namespace vt::ui {

class UiView : public engine::Component {
public:
    UiViewState State() const { return _state; }
    bool IsVisible() const { return _state == UiViewState::Visible; }
    rx::Observable<UiViewState> StateObservable() const { return _stateChanged.AsObservable(); }
    const UiTransition& ShowTransition() const { return _show; }
    const UiTransition& HideTransition() const { return _hide; }
    void SetTransitions(UiTransition show, UiTransition hide) {
        _show = show;
        _hide = hide;
    }

    void Show();
    void Hide();
    // Shows (hides) and completes when it is visible (hidden); fails with a
    // cancellation when interrupted, or when the token or the view's destruction
    // cancels it.
    tasks::Task<> ShowAsync(tasks::CancellationToken token = {});
    tasks::Task<> HideAsync(tasks::CancellationToken token = {});
    // Jumps to the end state without animation or handlers (scene set-up).
    void SetVisibleImmediately(bool visible);

    static void Describe(engine::ComponentType<UiView>& type);

protected:
    template <class T>
    static void DescribeView(engine::ComponentType<T>& type) {
        type.Field("show", static_cast<UiTransition T::*>(&T::_show))
            .Field("hide", static_cast<UiTransition T::*>(&T::_hide))
            .Field("visible", static_cast<bool T::*>(&T::_startVisible))
            .Field("onShown", static_cast<engine::HandlerList T::*>(&T::_onShown))
            .Field("onHidden", static_cast<engine::HandlerList T::*>(&T::_onHidden))
            .template Handler<&T::Show>("Show")
            .template Handler<&T::Hide>("Hide");
    }
    void OnCreate() override;
    void OnDestroy() override;

    UiTransition _show;
    UiTransition _hide;
    bool _startVisible = true;
    engine::HandlerList _onShown;
    engine::HandlerList _onHidden;

private:
    void Go(bool show);
    void Apply(float progress, const UiTransition& transition);
    void Finish(bool shown);
    void SetState(UiViewState state);
    CanvasGroup& Group();
    tasks::Task<> AwaitState(UiViewState target, tasks::CancellationToken token);

    UiViewState _state = UiViewState::Visible;
    float _progress = 1;  // 0 hidden, 1 shown
    std::shared_ptr<engine::Tween> _tween;
    engine::Vector2 _restPosition{};
    bool _haveRest = false;
    rx::Subject<UiViewState> _stateChanged;
};

}  // namespace vt::ui

/*
 * Keeps an icon on the canvas over a world object by recomputing its place in each late update,
 * and passes touches on to subscribers.
 */
#include "views/field/NoticeIconView.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera2D.hpp"
#include "ui/layout/RectTransform.hpp"

namespace vt {

// Falls back to the component's own object, so Show and Hide need no null check.
engine::GameObject* NoticeIconView::Visible() const {
    engine::GameObject* view = _view.Get();
    return view != nullptr ? view : &Owner();
}

void NoticeIconView::Show() {
    Visible()->SetActive(true);
}

void NoticeIconView::Hide() {
    Visible()->SetActive(false);
}

void NoticeIconView::OnTouch() {
    _clickedSubject.OnNext(rx::Unit{});
}

void NoticeIconView::LateUpdate() {
    const engine::GameObject* anchor = _anchor.Get();
    const engine::Camera2D* camera = Services().GetEngine().MainCamera();
    if (anchor == nullptr || camera == nullptr) {
        return;
    }
    const ui::RectTransform rect(Owner().GetTransform());
    const engine::Vector2 screen = camera->WorldToScreenPoint(anchor->GetTransform().Position());
    // Dividing by the canvas scale turns screen pixels into canvas units: at scale 2, x = 300
    // becomes 150 plus the offset. A scale of 0 or less counts as 1, which avoids dividing by
    // zero.
    const float scale = rect.Data().canvasScale > 0 ? rect.Data().canvasScale : 1;
    const engine::Vector2 at{screen.x / scale + _offset.x, screen.y / scale + _offset.y};
    // Skips the write while nothing has moved.
    if (!(rect.AnchoredPosition() == at)) {
        rect.SetAnchoredPosition(at);
    }
}

void NoticeIconView::Describe(engine::ComponentType<NoticeIconView>& type) {
    type.Exposes<INoticeIconView>()
        .Field("view", &NoticeIconView::_view)
        .Field("anchor", &NoticeIconView::_anchor)
        .Field("offset", &NoticeIconView::_offset)
        .Handler<&NoticeIconView::OnTouch>("OnTouch");
}

}  // namespace vt

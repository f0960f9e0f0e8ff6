#pragma once
// The tappable icon over a door, a prop or a character, shown while the
// player stands in front of it. Its button's click calls `OnTouch` (wired in
// the scene: "onClick": ["#icon/NoticeIconView:OnTouch"]), which reports one
// tap. The icon belongs on the UI layer: a tap on it then never also walks
// the player (the room's touch device ignores taps on the UI).
//
// The UI is laid out in screen pixels, so an icon that names an `anchor` (the
// world object it stands over, usually its trigger) is placed over it after
// the cameras have moved each frame, `offset` canvas units from it; its rect
// then sits on a screen-sized canvas with both anchors at the lower left.
//
// Scene component of every room; the Daily installer hands every icon of the
// room to the trigger presenter.

#include "adapters/presenters/trigger/INoticeIconView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "engine/math/Math.hpp"
#include "rx/Subject.hpp"

namespace vt {

class NoticeIconView final : public engine::Component, public INoticeIconView {
public:
    rx::Observable<rx::Unit> ClickedObservable() const override { return _clickedSubject.AsObservable(); }
    void Show() override;
    void Hide() override;
    void OnTouch();

    static void Describe(engine::ComponentType<NoticeIconView>& type);

protected:
    void LateUpdate() override;

private:
    engine::GameObject* Visible() const;

    engine::ObjectHandle _view;
    engine::ObjectHandle _anchor;
    engine::Vector2 _offset{};
    rx::Subject<rx::Unit> _clickedSubject;
};

}  // namespace vt

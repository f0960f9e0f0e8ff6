/*
 * Links a trigger area to a notice icon. OnCreate subscribes to the area's enter and leave events,
 * while AttachNotice, called from a derived class's Initialize, finds the icon and stores it in
 * `_notice`. The area's callbacks look the icon up at each event, so the two steps may come in
 * either order.
 */
#include "views/field/TriggerView.hpp"

#include <vector>

#include "adapters/presenters/trigger/INoticeIconView.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "log/Log.hpp"

namespace vt {

void TriggerView::OnCreate() {
    engine::Collider2D* area = Owner().Get<engine::Collider2D>();
    if (area == nullptr) {
        log::Warning("{}: {}: no trigger area; nothing shows its icon", Owner().Path(), TypeName());
        return;
    }
    area->EnterObservable()
        .Subscribe([this](engine::Collider2D* other) {
            if (INoticeIconView* notice = Notice(); notice != nullptr && !other->IsTrigger()) {
                notice->Show();
                Entered();
            }
        })
        .AddTo(Disposables());
    area->ExitObservable()
        .Subscribe([this](engine::Collider2D* other) {
            if (INoticeIconView* notice = Notice(); notice != nullptr && !other->IsTrigger()) {
                notice->Hide();
                Left();
            }
        })
        .AddTo(Disposables());
}

INoticeIconView* TriggerView::Notice() const {
    // INoticeIconView is not itself a component, so the handle stores the component and the cast
    // gets back to the interface; an empty handle gives null.
    return dynamic_cast<INoticeIconView*>(_notice.Get());
}

void TriggerView::AttachNotice(std::function<void()> onTap) {
    // A repeated call must not subscribe again, or one tap would report its item twice.
    if (_notice) {
        return;
    }
    const std::vector<INoticeIconView*> icons = Owner().GetInChildren<INoticeIconView>(true);
    if (icons.empty()) {
        log::Warning("{}: {}: no notice icon; it cannot be tapped", Owner().Path(), TypeName());
        return;
    }
    INoticeIconView* icon = icons.front();
    auto* component = dynamic_cast<engine::Component*>(icon);
    if (component == nullptr) {
        return;
    }
    _notice = engine::ComponentHandle<engine::Component>(component->Self<engine::Component>());
    icon->ClickedObservable().Subscribe([onTap = std::move(onTap)](rx::Unit) { onTap(); }).AddTo(Disposables());
    icon->Hide();
}

}  // namespace vt

/*
 * Turns pointer, text and key input into calls on UI components. Back ends queue input, and
 * Process later replays it through the same PointerDown, PointerMove and PointerUp that can be
 * called directly. A press raycasts the UI, picks its click, drag and down targets by walking up
 * from the front hit, and stores them in a per-pointer state; moves and the release work from that
 * state. Text and keys go to the selected object, which each accepted press sets or clears.
 * Targets are kept as handles, not pointers, because a handler may destroy objects between or
 * during events.
 */
#include "ui/events/EventSystem.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "ui/UiSystem.hpp"
#include "ui/layout/Canvas.hpp"
#include "ui/layout/CanvasGroup.hpp"
#include "ui/layout/RectMask.hpp"
#include "ui/widgets/Graphic.hpp"

namespace vt::ui {
namespace {


// The first enabled component implementing T from `from` upwards.
template <class T>
T* FindUp(engine::GameObject* from, engine::GameObject** owner = nullptr) {
    // The walk starts at the object itself, so a handler on the hit wins over one on its parent.
    // An object no longer alive ends the search rather than being stepped over. The owner is
    // written only on success, so callers set it to null first and test it afterwards.
    for (engine::GameObject* object = from; object != nullptr; object = object->Parent()) {
        if (!object->IsAlive()) {
            return nullptr;
        }
        for (const auto& component : object->Components()) {
            if (!component->IsActiveAndEnabled()) {
                continue;
            }
            if (auto* handler = dynamic_cast<T*>(component.get())) {
                if (owner != nullptr) {
                    *owner = object;
                }
                return handler;
            }
        }
    }
    return nullptr;
}

// One depth-first pass over a canvas. A parent is recorded before its children and siblings in
// child order, so hits end up back to front and RaycastAll has to reverse them.
struct RaycastWalk {
    engine::Vector2 point;
    engine::LayerMask layers;
    int order;
    std::vector<RaycastHit>& hits;

    void Visit(engine::GameObject& object, bool isRoot, bool clippedOut) {
        // Returning here drops the whole subtree, not just this object.
        if (!object.ActiveInHierarchy() || !object.IsAlive()) {
            return;
        }
        // The root is exempt, as it may itself be such a canvas and would otherwise never be
        // tested in its own batch.
        if (!isRoot) {
            const Canvas* nested = object.Get<Canvas>();
            if (nested != nullptr && nested->Enabled() && nested->OverrideSorting()) {
                return;  // raycast as a batch of its own
            }
        }
        if (const auto* group = object.Get<CanvasGroup>(); group != nullptr && group->Enabled()) {
            if (!group->BlocksRaycasts()) {
                return;  // lets taps fall through to what is behind
            }
        }
        const engine::RectF rect = object.GetTransform().Rect().screenRect;
        // A layer outside the mask hides only this object; its children are still visited and
        // judged by their own layers.
        if (!clippedOut && (engine::MaskOf(object.GetLayer()) & layers) != 0) {
            for (const auto& component : object.Components()) {
                const auto* graphic = dynamic_cast<const Graphic*>(component.get());
                if (graphic != nullptr && graphic->IsActiveAndEnabled() && graphic->RaycastTarget() &&
                    rect.Contains(point)) {
                    hits.push_back({object.Handle(), object.GetLayer(), order});
                    // One hit per object is enough, however many graphics it carries.
                    break;
                }
            }
        }
        // The flag is passed by value, so a mask clips its descendants but not its siblings.
        // Without a mask, a child that sticks out of its parent's rect can still be hit, since
        // each object is tested against its own rect.
        if (const auto* mask = object.Get<RectMask>(); mask != nullptr && mask->Enabled() && !rect.Contains(point)) {
            clippedOut = true;
        }
        for (const auto& child : object.Children()) {
            Visit(*child, false, clippedOut);
        }
    }
};

// Whether the groups and masks above a nested canvas let the point through.
bool PassesAbove(engine::GameObject& root, engine::Vector2 point) {
    // Starts at the parent because Visit checks the root's own group and mask. A nested canvas is
    // walked as a separate batch, so without this climb it would ignore a clipping mask or a
    // non-blocking group further up.
    for (engine::GameObject* up = root.Parent(); up != nullptr; up = up->Parent()) {
        if (const auto* group = up->Get<CanvasGroup>(); group != nullptr && group->Enabled()) {
            if (!group->BlocksRaycasts()) {
                return false;
            }
        }
        if (const auto* mask = up->Get<RectMask>();
            mask != nullptr && mask->Enabled() && !up->GetTransform().Rect().screenRect.Contains(point)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<RaycastHit> EventSystem::RaycastAll(engine::Vector2 screen) const {
    std::vector<RaycastHit> hits;
    const std::vector<CanvasBatch>& batches = _ui.Batches();
    // Front first: the last batch drawn is in front.
    for (auto it = batches.rbegin(); it != batches.rend(); ++it) {
        engine::GameObject* root = it->root.Get();
        if (root == nullptr || !PassesAbove(*root, screen)) {
            continue;
        }
        std::vector<RaycastHit> batchHits;
        RaycastWalk walk{screen, _layers, it->sortingOrder, batchHits};
        // A panel with children A and then B is gathered as panel, A, B and goes into the result
        // as B, A, panel.
        walk.Visit(*root, true, false);
        // Drawn later is in front.
        hits.insert(hits.end(), batchHits.rbegin(), batchHits.rend());
    }
    return hits;
}

// Hits hold handles, so one that no longer resolves is passed over in favour of the next one
// behind it.
engine::GameObject* EventSystem::FrontHit(engine::Vector2 position) const {
    const std::vector<RaycastHit> hits = RaycastAll(position);
    for (const RaycastHit& hit : hits) {
        if (engine::GameObject* object = hit.Object()) {
            return object;
        }
    }
    return nullptr;
}

void EventSystem::PointerDown(int pointerId, engine::Vector2 position) {
    if (_pointers.contains(pointerId)) {
        PointerUp(pointerId, position);  // a lost release: end the old press first
    }
    // With multi-touch off only the first finger on the glass counts until it
    // lifts. The tap tester's fingers are not on the glass: each is a pointer
    // of its own, which neither keeps a real finger out nor is kept out by one
    // (nor by another of them), so a finger of the tester left pressed never
    // makes the screen deaf to the player.
    const bool synthetic = pointerId >= FirstSyntheticPointerId;
    // Must be worked out before this pointer gets its own entry in the map, or it would count
    // itself as held.
    const bool realHeld = std::any_of(_pointers.begin(), _pointers.end(),
                                      [](const auto& held) { return held.first < FirstSyntheticPointerId; });
    if (!_multiTouch && !synthetic && realHeld) {
        return;  // only the first finger counts
    }
    // A real finger is primary even while pointer 100 is held; a synthetic one is primary only
    // when no pointer at all is held. The raycast comes after this call, so whatever a subscriber
    // changes in the UI already counts for the hit.
    _pressed.OnNext(PointerPress{pointerId, position, synthetic ? _pointers.empty() : !realHeld});
    engine::GameObject* hit = FrontHit(position);
    PointerState& state = _pointers[pointerId];
    state.data.pointerId = pointerId;
    state.data.position = position;
    state.data.pressPosition = position;
    state.data.hit = hit != nullptr ? hit->Handle() : engine::ObjectHandle{};

    // Selection follows the press: a text field is selected, anything else deselects.
    engine::GameObject* selectable = nullptr;
    // Only the owner matters here, so the returned handler is dropped. A press on empty space or
    // on something without a text handler leaves it null, which clears the selection.
    FindUp<ITextInputHandler>(hit, &selectable);
    SetSelected(selectable);

    engine::GameObject* clickOwner = nullptr;
    FindUp<IPointerClickHandler>(hit, &clickOwner);
    // Remembered so that the release can check it lands on the same click owner.
    state.clickTarget = clickOwner != nullptr ? clickOwner->Handle() : engine::ObjectHandle{};
    engine::GameObject* dragOwner = nullptr;
    FindUp<IDragHandler>(hit, &dragOwner);
    state.data.dragged = dragOwner != nullptr ? dragOwner->Handle() : engine::ObjectHandle{};

    engine::GameObject* downOwner = nullptr;
    // The pressed object is stored before the call so the handler can read it in the data. The
    // local handle is taken first as well: if the handler destroys its own object, the handle
    // resolves to null and nothing is published.
    if (auto* down = FindUp<IPointerDownHandler>(hit, &downOwner)) {
        state.data.pressed = downOwner->Handle();
        const engine::ObjectHandle handler = state.data.pressed;
        down->OnPointerDown(state.data);
        Dispatched(PointerDispatched::Kind::Down, state.data, handler.Get());
    } else {
        // With no down handler the click owner counts as pressed, so a button that answers only
        // clicks is still where the search for an up handler starts on release.
        state.data.pressed = state.clickTarget;
    }
}

void EventSystem::PointerMove(int pointerId, engine::Vector2 position) {
    // Moves of a pointer that is not pressed are ignored; there is no hover.
    const auto found = _pointers.find(pointerId);
    if (found == _pointers.end()) {
        return;
    }
    PointerState& state = found->second;
    // The delta needs the old position, so it is taken before the overwrite: from (100, 50) to
    // (103, 54) gives (3, 4). Both are updated even when nothing can be dragged.
    state.data.delta = position - state.data.position;
    state.data.position = position;
    engine::GameObject* dragged = state.data.dragged.Get();
    if (dragged == nullptr) {
        return;
    }
    if (!state.data.dragging) {
        // Measured from the press, not from the last move, so small steps add up. With a threshold
        // of 10, moves to 4, 8 and 12 pixels away start the drag on the third, whose delta is
        // still only 4. Exactly 10 is enough. Once begun, the drag goes on even if the pointer
        // comes back.
        if (engine::Vector2::Distance(position, state.data.pressPosition) < _dragThreshold) {
            return;
        }
        state.data.dragging = true;
        // A drag is no tap: the press ends without a click.
        state.eligibleForClick = false;
        // When a button inside a draggable list was pressed, it gets its up event now and the
        // press is cleared, so PointerUp does not send a second one. If the pressed object is the
        // dragged one, it stays pressed until the release.
        if (engine::GameObject* pressed = state.data.pressed.Get(); pressed != nullptr && pressed != dragged) {
            engine::GameObject* owner = nullptr;
            if (auto* up = FindUp<IPointerUpHandler>(pressed, &owner)) {
                const engine::ObjectHandle handler = owner->Handle();
                up->OnPointerUp(state.data);
                Dispatched(PointerDispatched::Kind::Up, state.data, handler.Get());
            }
            state.data.pressed = {};
        }
        engine::GameObject* beginOwner = nullptr;
        if (auto* begin = FindUp<IBeginDragHandler>(dragged, &beginOwner)) {
            const engine::ObjectHandle handler = beginOwner->Handle();
            begin->OnBeginDrag(state.data);
            Dispatched(PointerDispatched::Kind::BeginDrag, state.data, handler.Get());
        }
        // Looked up afresh, since the begin handler may have removed the drag target.
        dragged = state.data.dragged.Get();
        if (dragged == nullptr || !_pointers.contains(pointerId)) {
            return;
        }
    }
    engine::GameObject* dragOwner = nullptr;
    // The move that starts a drag falls through to here, so it sends both BeginDrag and Drag.
    if (auto* drag = FindUp<IDragHandler>(dragged, &dragOwner)) {
        const engine::ObjectHandle handler = dragOwner->Handle();
        drag->OnDrag(state.data);
        Dispatched(PointerDispatched::Kind::Drag, state.data, handler.Get());
    }
}

void EventSystem::PointerUp(int pointerId, engine::Vector2 position) {
    const auto found = _pointers.find(pointerId);
    if (found == _pointers.end()) {
        return;
    }
    // The state is taken out of the map before any handler runs, so handlers see the pointer as
    // released. The order from here on is up, click, drop, end drag.
    PointerState state = std::move(found->second);
    _pointers.erase(found);
    state.data.delta = position - state.data.position;
    state.data.position = position;
    engine::GameObject* hit = FrontHit(position);
    state.data.hit = hit != nullptr ? hit->Handle() : engine::ObjectHandle{};
    if (engine::GameObject* pressed = state.data.pressed.Get()) {
        engine::GameObject* owner = nullptr;
        if (auto* up = FindUp<IPointerUpHandler>(pressed, &owner)) {
            const engine::ObjectHandle handler = owner->Handle();
            up->OnPointerUp(state.data);
            Dispatched(PointerDispatched::Kind::Up, state.data, handler.Get());
        }
    }
    engine::GameObject* clickHere = nullptr;
    auto* click = FindUp<IPointerClickHandler>(hit, &clickHere);
    engine::GameObject* clickTarget = state.clickTarget.Get();
    // The owners are compared, not the hits: pressing a button's label and releasing on its icon
    // still clicks the button. The null test on the handler matters because two missing owners
    // would compare equal.
    if (state.eligibleForClick && click != nullptr && clickHere == clickTarget) {
        const engine::ObjectHandle handler = clickHere->Handle();
        click->OnPointerClick(state.data);
        Dispatched(PointerDispatched::Kind::Click, state.data, handler.Get());
    }
    if (state.data.dragging) {
        engine::GameObject* dropOwner = nullptr;
        // The drop goes to whatever lies under the release, found from the front hit upwards,
        // while the end event goes to the dragged object. A dragged picture that follows the
        // pointer and is a raycast target can therefore be the front hit itself.
        if (auto* drop = FindUp<IDropHandler>(hit, &dropOwner)) {
            const engine::ObjectHandle handler = dropOwner->Handle();
            drop->OnDrop(state.data);
            Dispatched(PointerDispatched::Kind::Drop, state.data, handler.Get());
        }
        if (engine::GameObject* dragged = state.data.dragged.Get()) {
            engine::GameObject* endOwner = nullptr;
            if (auto* end = FindUp<IEndDragHandler>(dragged, &endOwner)) {
                const engine::ObjectHandle handler = endOwner->Handle();
                end->OnEndDrag(state.data);
                Dispatched(PointerDispatched::Kind::EndDrag, state.data, handler.Get());
            }
        }
    }
}

// Callers save the owner's handle before running the handler and resolve it again for this call,
// which is how a null gets here.
void EventSystem::Dispatched(PointerDispatched::Kind kind, const PointerEventData& data,
                             engine::GameObject* handler) {
    if (handler == nullptr) {
        return;  // the handler's object went while it ran
    }
    _dispatched.OnNext(PointerDispatched{kind, data.pointerId, data.position, handler->Handle()});
}

// Looks at the selected object alone, never its parents. While that object is inactive it gets no
// input but stays selected, so input reaches it again once it is active.
ITextInputHandler* EventSystem::SelectedHandler() const {
    engine::GameObject* selected = _selected.Get();
    if (selected == nullptr || !selected->ActiveInHierarchy()) {
        return nullptr;
    }
    for (const auto& component : selected->Components()) {
        if (component->IsActiveAndEnabled()) {
            if (auto* handler = dynamic_cast<ITextInputHandler*>(component.get())) {
                return handler;
            }
        }
    }
    return nullptr;
}

// Selecting the same object again sends nothing. The old handler is told while it is still the
// selected one, the new one after the switch, so Selected() names the object being told in both
// callbacks.
void EventSystem::SetSelected(engine::GameObject* object) {
    if (object == _selected.Get()) {
        return;
    }
    if (ITextInputHandler* old = SelectedHandler()) {
        old->OnDeselect();
    }
    _selected = object != nullptr ? object->Handle() : engine::ObjectHandle{};
    if (ITextInputHandler* now = SelectedHandler()) {
        now->OnSelect();
    }
}

// Text is dropped when no active handler is selected; the same goes for compositions and keys.
void EventSystem::TextInput(std::string_view utf8) {
    if (ITextInputHandler* handler = SelectedHandler()) {
        handler->OnTextInput(utf8);
    }
}

void EventSystem::Composition(std::string_view utf8) {
    if (ITextInputHandler* handler = SelectedHandler()) {
        handler->OnComposition(utf8);
    }
}

void EventSystem::Key(UiKey key) {
    if (ITextInputHandler* handler = SelectedHandler()) {
        handler->OnKey(key);
    }
}

// Only queues: no raycast or handler runs until Process. The fields that do not belong to the kind
// keep their defaults.
void EventSystem::PostPointer(PointerPhase phase, int pointerId, engine::Vector2 position) {
    Posted posted;
    posted.kind = Posted::Kind::Pointer;
    posted.phase = phase;
    posted.pointerId = pointerId;
    posted.position = position;
    _posted.push_back(std::move(posted));
}

void EventSystem::PostText(std::string utf8) {
    Posted posted;
    posted.kind = Posted::Kind::Text;
    posted.text = std::move(utf8);
    _posted.push_back(std::move(posted));
}

void EventSystem::PostComposition(std::string utf8) {
    Posted posted;
    posted.kind = Posted::Kind::Composition;
    posted.text = std::move(utf8);
    _posted.push_back(std::move(posted));
}

void EventSystem::PostKey(UiKey key) {
    Posted posted;
    posted.kind = Posted::Kind::Key;
    posted.key = key;
    _posted.push_back(std::move(posted));
}

void EventSystem::Process() {
    // Input posted by a handler waits for the next frame.
    std::deque<Posted> batch;
    // The swap also keeps the loop's iterators valid, as handlers that post push into the other
    // queue.
    batch.swap(_posted);
    // Order matters across kinds: text posted after a tap in the same batch goes to the field that
    // tap selected.
    for (const Posted& posted : batch) {
        switch (posted.kind) {
            case Posted::Kind::Pointer:
                if (posted.phase == PointerPhase::Down) {
                    PointerDown(posted.pointerId, posted.position);
                } else if (posted.phase == PointerPhase::Move) {
                    PointerMove(posted.pointerId, posted.position);
                } else {
                    PointerUp(posted.pointerId, posted.position);
                }
                break;
            case Posted::Kind::Text: TextInput(posted.text); break;
            case Posted::Kind::Composition: Composition(posted.text); break;
            case Posted::Kind::Key: Key(posted.key); break;
        }
    }
}

}  // namespace vt::ui

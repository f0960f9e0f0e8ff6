/*
 * Drives a set of simulated fingers through the pointer path of real ones, shows a mark for each
 * and keeps a ring of the latest events. ManualStart creates the fingers; until then Update does
 * nothing. In each frame a pressed finger is moved by Step, which ends in Up, while an idle one
 * goes to UpdateTap; Fire aims a finger and presses it through Down. Pointer phases are offered to
 * a screen cover first and reach the event system only if the cover declines. What the event
 * system dispatches comes back through a subscription to Log.
 */
#include "debug/taptester/DebugTapper.hpp"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera2D.hpp"
#include "log/Log.hpp"
#include "ui/UiSystem.hpp"
#include "ui/events/ScreenCover.hpp"
#include "ui/layout/Canvas.hpp"
#include "ui/layout/RectTransform.hpp"
#include "ui/widgets/Image.hpp"

namespace vt::debug {
namespace {

std::string_view EventTypeName(DebugTapper::LogItem::EventType type) {
    using EventType = DebugTapper::LogItem::EventType;
    switch (type) {
        case EventType::Down: return "Down";
        case EventType::Up: return "Up";
        case EventType::Click: return "Click";
        case EventType::BeginDrag: return "BeginDrag";
        case EventType::Drag: return "Drag";
        case EventType::EndDrag: return "EndDrag";
        case EventType::Drop: return "Drop";
        case EventType::Enter: return "Enter";
        case EventType::Exit: return "Exit";
    }
    // Reached only by a value outside the enumeration; the function still has to return something.
    return "Down";
}

// An empty result tells Log to drop the event.
std::optional<DebugTapper::LogItem::EventType> Logged(ui::PointerDispatched::Kind kind) {
    using Kind = ui::PointerDispatched::Kind;
    using EventType = DebugTapper::LogItem::EventType;
    switch (kind) {
        case Kind::Down: return std::nullopt;  // the press itself is not logged
        case Kind::Up: return EventType::Up;
        case Kind::Click: return EventType::Click;
        case Kind::BeginDrag: return EventType::BeginDrag;
        case Kind::Drag: return EventType::Drag;
        case Kind::EndDrag: return EventType::EndDrag;
        case Kind::Drop: return EventType::Drop;
    }
    return std::nullopt;
}

}  // namespace

std::string DebugTapper::LogItem::ToString() const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(Time);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(Time.time_since_epoch()).count() % 1000;
    // The added 1000 keeps the milliseconds in 0 to 999 for a time before the epoch as well, where
    // the remainder is negative: -1 becomes 999.
    return fmt::format("{:02}:{:02}:{:02}.{:03}\t{}\t{}\t({:.1f}, {:.1f})\t{}", local.tm_hour, local.tm_min,
                       local.tm_sec, (millis + 1000) % 1000, PointerId, EventTypeName(Type), Position.x, Position.y,
                       ObjectName);
}

void DebugTapper::OnStart() {
    if (autoStartEnabled) {
        ManualStart(tapCount, markSprite, logSize);
    }
}

// Can be called again to start over: it lifts the old fingers, removes their marks and empties the
// log before it builds new ones. A count of zero or less leaves no fingers, which makes Update
// idle.
void DebugTapper::ManualStart(int count, engine::SpriteRef mark, int logCount) {
    // At least one slot must exist, because AddLogItem takes the next position modulo the log
    // size.
    if (logCount < 1) {
        log::Warning("The tap tester's log needs room for at least one entry, not {}; it keeps one", logCount);
        logCount = 1;
    }
    // Both calls walk the old `_taps`, so they must come before the list is cleared below;
    // otherwise pressed fingers would never be lifted and the old marks would stay in the scene.
    ReleaseAll();
    DestroyMarks();
    _logItems.assign(static_cast<std::size_t>(logCount), LogItem{});
    _logUsed.assign(static_cast<std::size_t>(logCount), false);
    _nextLogPosition = 0;

    // The marks sit on an overlay over everything else and take no taps.
    auto* canvas = Owner().Get<ui::Canvas>();
    if (canvas == nullptr) {
        canvas = &Owner().Add<ui::Canvas>();
    }
    canvas->SetMode(ui::RenderMode::Overlay);
    canvas->SetSortingOrder(MarkSortingOrder);

    const engine::Vector2 size = mark != nullptr && mark->image != nullptr
                                     ? engine::Vector2{static_cast<float>(mark->image->width),
                                                       static_cast<float>(mark->image->height)}
                                     : engine::Vector2{DefaultMarkSize, DefaultMarkSize};
    _taps.clear();
    for (int i = 0; i < std::max(count, 0); ++i) {
        engine::GameObject& object = Owner().OwnerScene().CreateObject("TapMark" + std::to_string(i),
                                                                       &Owner().GetTransform());
        object.SetLayer(engine::Layer::UI);
        const ui::RectTransform rect(object);
        // With both anchors at (0, 0), PlaceMark can use a pointer position as the anchored
        // position unchanged.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetSizeDelta(size);
        auto& image = object.Add<ui::Image>();
        // Otherwise a raycast at the finger's position could hit its own mark instead of the
        // target beneath.
        image.SetRaycastTarget(false);
        if (mark != nullptr) {
            image.SetSprite(mark->name, mark);
        }
        image.SetNativeSize(size);
        image.SetEnabled(false);
        Tap tap;
        tap.Mark = object.Handle();
        // A raw pointer beside a handle: the image may be touched only while Mark still resolves,
        // which is why PlaceMark and OnDisable test the handle first.
        tap.MarkImage = &image;
        // The ids form one unbroken range, and Log relies on that to tell these fingers from other
        // pointers.
        tap.PointerId = FirstPointerId + i;
        _taps.push_back(tap);
    }
}

// Returns the entries from oldest to newest by starting at the slot that would be overwritten
// next. With three slots and entries A, B, C, D, the slots hold D, B, C and the next position is
// 1, so slots 1, 2, 0 give B, C, D. Slots not yet written are skipped, and an empty log never
// reaches the modulo.
std::vector<DebugTapper::LogItem> DebugTapper::LogItems() const {
    std::vector<LogItem> items;
    const std::size_t size = _logItems.size();
    for (std::size_t k = 0; k < size; ++k) {
        const std::size_t slot = (static_cast<std::size_t>(_nextLogPosition) + k) % size;
        if (_logUsed[slot]) {
            items.push_back(_logItems[slot]);
        }
    }
    return items;
}

std::string DebugTapper::LogText() const {
    std::string text;
    for (const LogItem& item : LogItems()) {
        text += item.ToString();
        text += '\n';
    }
    return text;
}

bool DebugTapper::ToBeIgnored(const engine::GameObject& /*object*/) const {
    return false;
}

ui::EventSystem* DebugTapper::Events() const {
    auto* ui = Services().GetEngine().Module<ui::UiSystem>();
    return ui != nullptr ? &ui->Events() : nullptr;
}

engine::Vector2 DebugTapper::ScreenSize() const {
    const engine::Engine& engine = Services().GetEngine();
    return {static_cast<float>(engine.ScreenWidth()), static_cast<float>(engine.ScreenHeight())};
}

void DebugTapper::Update() {
    ui::EventSystem* events = Events();
    if (_taps.empty() || events == nullptr) {
        return;
    }
    // Subscribes on the first update that has both fingers and an event system, and again only if
    // the subscription was disposed, so events are not logged twice.
    if (_dispatches.IsDisposed()) {
        _dispatches = events->DispatchObservable().Subscribe(
            [this](const ui::PointerDispatched& dispatched) { Log(dispatched); });
    }
    const float dt = std::chrono::duration<float>(Services().Scheduler().DeltaTime()).count();
    for (int i = 0; i < TapCount(); ++i) {
        Tap& tap = _taps[static_cast<std::size_t>(i)];
        // The state is read once per frame, so a press made inside UpdateTap gets its first step
        // in the next update.
        if (tap.Pressed) {
            Step(tap, dt);
        } else {
            UpdateTap(i);
        }
    }
}

void DebugTapper::Step(Tap& tap, float dt) {
    tap.Time += dt;
    // The share of the drag already covered. With a duration of 0.5 and 0.2 elapsed, t is 0.4, so
    // a drag from x = 100 to x = 200 stands at 140. A duration of zero or less gives 1 at once,
    // which avoids the division and ends the press on its first step; the clamp stops a long frame
    // from overshooting the end.
    const float t = tap.Duration <= 0 ? 1.0F : std::clamp(tap.Time / tap.Duration, 0.0F, 1.0F);
    const engine::Vector2 p = tap.DragFrom + (tap.DragTo - tap.DragFrom) * t;
    tap.Position = p;
    PlaceMark(tap, p, true);
    if (OfferToCover(ui::PointerPhase::Move, tap)) {
        // the cover holds this finger
    } else if (ui::EventSystem* events = Events()) {
        events->PointerMove(tap.PointerId, p);
    }
    // The release follows the last move, so it happens at the end point of the drag.
    if (t >= 1) {
        Up(tap);
    }
}

// The index must name an existing finger; at() throws std::out_of_range otherwise.
void DebugTapper::Fire(int tapIndex, engine::Vector2 from, engine::Vector2 to, float duration) {
    Tap& tap = _taps.at(static_cast<std::size_t>(tapIndex));
    // Set before the checks below, because Raycast and Down both read the position from the tap.
    tap.Position = from;
    tap.DragFrom = from;
    tap.DragTo = to;
    tap.Duration = duration;
    // A cover over the screen (an advert) takes a press anywhere, its close
    // button included, whatever lies beneath it.
    const ui::ScreenCover* cover = Cover();
    if ((cover != nullptr && cover->Covers()) || Raycast(tap) != nullptr) {
        Down(tap);
    }
    // The mark appears even when nothing was hit and no press began.
    PlaceMark(tap, from, true);
}

// The first hit whose object still exists decides. If that object is to be ignored the result is
// null, and targets behind it are not tried.
engine::GameObject* DebugTapper::Raycast(Tap& tap) {
    ui::EventSystem* events = Events();
    if (events == nullptr) {
        return nullptr;
    }
    for (const ui::RaycastHit& hit : events->RaycastAll(tap.Position)) {
        if (engine::GameObject* object = hit.Object()) {
            return ToBeIgnored(*object) ? nullptr : object;
        }
    }
    return nullptr;
}

ui::ScreenCover* DebugTapper::Cover() const {
    return Services().GetEngine().Module<ui::ScreenCover>();
}

// Returns true when a cover took the pointer; callers then leave the event system out for this
// phase.
bool DebugTapper::OfferToCover(ui::PointerPhase phase, const Tap& tap) {
    ui::ScreenCover* cover = Cover();
    return cover != nullptr && cover->TakePointer(phase, tap.PointerId, tap.Position);
}

void DebugTapper::Down(Tap& tap) {
    // The fingers go where the window's pointers go: first to a cover over
    // the screen, which keeps them until they lift.
    if (OfferToCover(ui::PointerPhase::Down, tap)) {
        // The finger counts as pressed, so Step moves and lifts it as usual, but no walking point
        // is published and the event system sees no press.
        tap.Pressed = true;
        tap.Time = 0;
        return;
    }
    ui::EventSystem* events = Events();
    // A press on the room itself (nothing or one target under it) is also a
    // point to walk to, as a real tap on the room is.
    if (events->RaycastAll(tap.Position).size() <= 1) {
        if (const engine::Camera2D* camera = Services().GetEngine().MainCamera()) {
            const engine::Vector3 world = camera->ScreenToWorldPoint(tap.Position);
            // Only the walking point is dropped when it is out of range; the press itself still
            // goes to the event system below.
            if (Coordinate::IsValid(world.x, world.y)) {
                _targetCoordinateSubject.OnNext(Coordinate(world.x, world.y));
            } else {
                log::Warning("A tap tester press at ({:.1f}, {:.1f}) lies outside the room's range; dropped",
                             tap.Position.x, tap.Position.y);
            }
        }
    }
    tap.Pressed = true;
    tap.Time = 0;
    events->PointerDown(tap.PointerId, tap.Position);
}

void DebugTapper::Up(Tap& tap) {
    tap.Pressed = false;
    tap.Time = IdleTime;
    PlaceMark(tap, tap.Position, false);
    if (OfferToCover(ui::PointerPhase::Up, tap)) {
        // A release taken by the cover does not pass through the event system, so Log would not
        // see it. The entry is written here, with an empty handler and a fixed name.
        AddLogItem(LogItem{_clock(), tap.PointerId, LogItem::EventType::Up, tap.Position, {}, CoverLogName});
    } else if (ui::EventSystem* events = Events()) {
        events->PointerUp(tap.PointerId, tap.Position);
    }
}

void DebugTapper::PlaceMark(Tap& tap, engine::Vector2 at, bool shown) {
    engine::GameObject* mark = tap.Mark.Get();
    if (mark == nullptr) {
        return;
    }
    ui::RectTransform(*mark).SetAnchoredPosition(at);
    tap.MarkImage->SetEnabled(shown);
}

void DebugTapper::Log(const ui::PointerDispatched& dispatched) {
    // Lets through only this tester's own ids: with three fingers, FirstPointerId up to
    // FirstPointerId + 2.
    if (_logItems.empty() || dispatched.pointerId < FirstPointerId ||
        dispatched.pointerId >= FirstPointerId + TapCount()) {
        return;
    }
    const std::optional<LogItem::EventType> type = Logged(dispatched.kind);
    engine::GameObject* handler = dispatched.handler.Get();
    // An event without a living handler is dropped too, since the entry needs the handler's name.
    if (!type || handler == nullptr) {
        return;
    }
    AddLogItem(LogItem{_clock(), dispatched.pointerId, *type, dispatched.position, dispatched.handler,
                       handler->Name()});
}

// Overwrites the oldest entry once the ring is full: with three slots, position 2 is followed by
// 0. Before ManualStart there are no slots, and the item is discarded.
void DebugTapper::AddLogItem(LogItem item) {
    if (_logItems.empty()) {
        return;
    }
    const auto slot = static_cast<std::size_t>(_nextLogPosition);
    _logItems[slot] = std::move(item);
    _logUsed[slot] = true;
    _nextLogPosition = (_nextLogPosition + 1) % static_cast<int>(_logItems.size());
}

void DebugTapper::OnDisable() {
    // The fingers keep their state; only their marks go.
    for (Tap& tap : _taps) {
        if (tap.Mark.Get() != nullptr) {
            tap.MarkImage->SetEnabled(false);
        }
    }
}

void DebugTapper::OnDestroy() {
    // The fingers are lifted while the subscription still exists; it is disposed last.
    ReleaseAll();
    DestroyMarks();
    _dispatches.Dispose();
}

void DebugTapper::ReleaseAll() {
    // A finger left pressed would hold its press in the event system for ever.
    ui::EventSystem* events = Events();
    for (Tap& tap : _taps) {
        // The order of the tests matters: only pressed fingers are offered, the cover gets its
        // release even without an event system, and the event system is told only when the cover
        // declined.
        if (tap.Pressed && !OfferToCover(ui::PointerPhase::Up, tap) && events != nullptr) {
            events->PointerUp(tap.PointerId, tap.Position);
        }
        tap.Pressed = false;
        tap.Time = IdleTime;
    }
}

void DebugTapper::DestroyMarks() {
    for (Tap& tap : _taps) {
        if (engine::GameObject* mark = tap.Mark.Get()) {
            mark->Destroy();
        }
        // Handle and image pointer are cleared together, so no finger keeps a pointer into a
        // destroyed mark and a second call finds nothing to destroy.
        tap.Mark = {};
        tap.MarkImage = nullptr;
    }
}

}  // namespace vt::debug

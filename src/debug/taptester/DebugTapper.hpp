#pragma once
// Synthetic fingers for soak tests: each finger presses somewhere, drags in a
// straight line for a while and lifts, over and over, once per frame. The
// fingers go through the UI's event system as real touches do (pointer ids
// from 100, so they never mix with the real ones), and a press on the room
// itself (one raycast target at most under it) is also published as a room
// point, as the touch device publishes a real tap, for the walk-to-point input.
// A cover over the whole screen (an advert: ui::ScreenCover) gets the fingers
// first, as it gets the window's pointers, so they can close it as a player
// does; a release it took is logged as "(screen cover)".
//
// What a handler took (release, click, drag start, drag, drag end, drop) goes
// into a fixed ring log, the oldest entry overwritten when it is full. A
// subclass decides where each gesture goes (UpdateTap) and which objects the
// fingers must leave alone (ToBeIgnored).
//
// The fingers start with ManualStart (or at the component's start when
// autoStartEnabled) and step while the component is enabled; disabling it
// stops them where they stand and hides their marks. Main thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "adapters/input/ITouchDevice.hpp"
#include "domain/Coordinate.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"
#include "rx/Subscription.hpp"
#include "ui/events/EventSystem.hpp"

namespace vt::ui {
class Image;
class ScreenCover;
}

namespace vt::debug {

class DebugTapper : public engine::Component, public ITouchDevice {
public:
    static constexpr int DefaultLogSize = 8192;
    static constexpr int FirstPointerId = ui::FirstSyntheticPointerId;
    static constexpr int MarkSortingOrder = 32767;
    // The time of an idle finger.
    static constexpr float IdleTime = std::numeric_limits<float>::max();
    static constexpr float DefaultMarkSize = 32;
    // The name the log gives a release that a cover over the screen took.
    static constexpr const char* CoverLogName = "(screen cover)";

    struct LogItem {
        enum class EventType { Down = 0, Up = 1, Click = 2, BeginDrag = 3, Drag = 4, EndDrag = 5, Drop = 6, Enter = 7, Exit = 8 };
        std::chrono::system_clock::time_point Time;
        int PointerId = 0;
        EventType Type = EventType::Down;
        engine::Vector2 Position;
        engine::ObjectHandle Object;
        std::string ObjectName;

        // "HH:mm:ss.fff<TAB>id<TAB>type<TAB>(x.x, y.y)<TAB>name", the time of day local.
        std::string ToString() const;
    };

    struct Tap {
        engine::ObjectHandle Mark;
        ui::Image* MarkImage = nullptr;
        engine::Vector2 DragFrom;
        engine::Vector2 DragTo;
        int PointerId = 0;
        engine::Vector2 Position;
        // Seconds since the press; IdleTime while the finger is up.
        float Time = IdleTime;
        float Duration = 0;
        bool Pressed = false;
    };

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Set before the start, as the scene would.
    engine::SpriteRef markSprite;
    bool autoStartEnabled = false;
    int tapCount = 8;
    int logSize = DefaultLogSize;

    // The room points of presses on the room (the touch device port).
    rx::Observable<Coordinate> TargetCoordinateObservable() const override {
        return _targetCoordinateSubject.AsObservable();
    }

    // Makes the log of `logCount` entries (at least 1), the marks and `count`
    // fingers; a second start replaces the first.
    void ManualStart(int count, engine::SpriteRef mark, int logCount);

    // The entries, oldest first.
    std::vector<LogItem> LogItems() const;
    // One line per entry of LogItems.
    std::string LogText() const;
    int TapCount() const { return static_cast<int>(_taps.size()); }
    const std::vector<Tap>& Taps() const { return _taps; }

    // Where log times come from (the wall clock unless a test sets one).
    void SetClock(Clock clock) { _clock = std::move(clock); }

protected:
    void OnStart() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Called for an idle finger: start its next gesture with Fire.
    virtual void UpdateTap(int tapIndex) = 0;
    // Objects the fingers must never press.
    virtual bool ToBeIgnored(const engine::GameObject& object) const;

    // Starts a gesture from `from` to `to` (screen pixels) lasting `duration`
    // seconds. Where nothing can be pressed the finger stays idle and is fired
    // again next frame.
    void Fire(int tapIndex, engine::Vector2 from, engine::Vector2 to, float duration);
    // The front object under the finger, unless nothing is there or the front
    // one is to be ignored (a finger never presses through the debug interface).
    engine::GameObject* Raycast(Tap& tap);

    engine::Vector2 ScreenSize() const;

private:
    ui::EventSystem* Events() const;
    ui::ScreenCover* Cover() const;
    // Offers a finger's pointer to the cover over the screen, if any: true
    // when the cover took it and the UI must not see it.
    bool OfferToCover(ui::PointerPhase phase, const Tap& tap);
    void AddLogItem(LogItem item);
    void Step(Tap& tap, float dt);
    void Down(Tap& tap);
    void Up(Tap& tap);
    void PlaceMark(Tap& tap, engine::Vector2 at, bool shown);
    void Log(const ui::PointerDispatched& dispatched);
    void ReleaseAll();
    void DestroyMarks();

    rx::Subject<Coordinate> _targetCoordinateSubject;
    std::vector<Tap> _taps;
    std::vector<LogItem> _logItems;
    std::vector<bool> _logUsed;
    int _nextLogPosition = 0;
    rx::Subscription _dispatches;
    Clock _clock = [] { return std::chrono::system_clock::now(); };
};

}  // namespace vt::debug

#pragma once
// Taps and drags on the UI. RaycastAll lists every raycast target under a
// screen point, front to back (canvases by sorting order, then what is drawn
// later first), skipping what a canvas group lets through, what a mask clips,
// and layers the system does not raycast. A press goes to the first down handler
// from the front hit upwards; a click fires only when the release lands on the
// same click handler and no drag began; a drag begins once the pointer has
// moved 10 pixels from the press. With multi-touch off only the first finger
// down counts until it lifts; the tap tester's synthetic pointers (ids from
// FirstSyntheticPointerId) are each a pointer of their own whatever the
// setting, and neither hold real fingers out nor are held out by them.
//
// Back ends post input (PostPointer...) and it is handled in the frame's input
// slot; tests and the tap tester call PointerDown/Move/Up directly. Every
// pointer event that a handler took is published afterwards on
// DispatchObservable, naming the object whose handler took it (the tap
// tester's log of what its fingers hit).
//
// Every press the system takes is also told on PressObservable, before it is
// dispatched, so the room's touch device sees what lay under the finger when it
// went down, whatever the press handler then changes.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Layer.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "engine/math/Math.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"
#include "ui/events/PointerEventData.hpp"
#include "ui/events/PointerHandlers.hpp"

namespace vt::engine {
class GameObject;
}

namespace vt::ui {

class UiSystem;

struct RaycastHit {
    engine::ObjectHandle object;
    engine::Layer layer = engine::Layer::UI;
    int order = 0;  // the sorting order of its canvas
    engine::GameObject* Object() const { return object.Get(); }
};

enum class PointerPhase { Down, Move, Up };

// A press the event system takes (screen pixels, origin lower left).
struct PointerPress {
    int pointerId = 0;
    engine::Vector2 position;
    // No other pointer was held (for a real one: no other real one): the
    // first finger down, or the mouse.
    bool primary = false;
};

// A pointer event that reached a handler: which one, for which pointer, where,
// and the object whose component took it.
struct PointerDispatched {
    enum class Kind { Down, Up, Click, BeginDrag, Drag, EndDrag, Drop };
    Kind kind = Kind::Down;
    int pointerId = 0;
    engine::Vector2 position;
    engine::ObjectHandle handler;
};

class EventSystem {
public:
    static constexpr float DefaultDragThreshold = 10;

    explicit EventSystem(UiSystem& ui) : _ui(ui) {}

    std::vector<RaycastHit> RaycastAll(engine::Vector2 screen) const;
    void SetRaycastLayers(engine::LayerMask layers) { _layers = layers; }
    engine::LayerMask RaycastLayers() const { return _layers; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }
    bool MultiTouchEnabled() const { return _multiTouch; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    float DragThreshold() const { return _dragThreshold; }

    void PointerDown(int pointerId, engine::Vector2 position);
    void PointerMove(int pointerId, engine::Vector2 position);
    void PointerUp(int pointerId, engine::Vector2 position);
    // Whether the pointer is pressed now.
    bool IsPressed(int pointerId) const { return _pointers.contains(pointerId); }
    // Each press taken, before it is dispatched (a second finger ignored with
    // multi-touch off is not told).
    rx::Observable<PointerPress> PressObservable() const { return _pressed.AsObservable(); }
    // Each pointer event a handler took, after the handler ran.
    rx::Observable<PointerDispatched> DispatchObservable() const { return _dispatched.AsObservable(); }

    void SetSelected(engine::GameObject* object);
    engine::GameObject* Selected() const { return _selected.Get(); }
    void TextInput(std::string_view utf8);
    void Composition(std::string_view utf8);
    void Key(UiKey key);

    // Queued for the next input slot (the back ends' events).
    void PostPointer(PointerPhase phase, int pointerId, engine::Vector2 position);
    void PostText(std::string utf8);
    void PostComposition(std::string utf8);
    void PostKey(UiKey key);
    // Handles what was posted, in order (the input slot calls this).
    void Process();

private:
    struct Posted {
        enum class Kind { Pointer, Text, Composition, Key };
        Kind kind = Kind::Pointer;
        PointerPhase phase = PointerPhase::Down;
        int pointerId = 0;
        engine::Vector2 position;
        std::string text;
        UiKey key = UiKey::Submit;
    };
    struct PointerState {
        PointerEventData data;
        engine::ObjectHandle clickTarget;
        bool eligibleForClick = true;
    };

    engine::GameObject* FrontHit(engine::Vector2 position) const;
    ITextInputHandler* SelectedHandler() const;
    void Dispatched(PointerDispatched::Kind kind, const PointerEventData& data, engine::GameObject* handler);

    UiSystem& _ui;
    engine::LayerMask _layers = engine::AllLayers;
    bool _multiTouch = true;
    float _dragThreshold = DefaultDragThreshold;
    std::map<int, PointerState> _pointers;
    engine::ObjectHandle _selected;
    std::deque<Posted> _posted;
    rx::Subject<PointerPress> _pressed;
    rx::Subject<PointerDispatched> _dispatched;
};

}  // namespace vt::ui

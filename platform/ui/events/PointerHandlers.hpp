#pragma once
// The events a component can answer. The event system hands each event to the
// first enabled component implementing its interface, from the hit object
// upwards, so a button answers taps on its label.

#include <string_view>

#include "ui/events/PointerEventData.hpp"

namespace vt::ui {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};

// Keys the text fields care about.
enum class UiKey { Backspace, Delete, Left, Right, Home, End, Submit, Cancel };

// The selected object gets typed text, the IME's composition and keys.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
    // Committed text (after the IME).
    virtual void OnTextInput(std::string_view utf8) = 0;
    // The IME's text being composed, shown but not yet part of the text ("" ends it).
    virtual void OnComposition(std::string_view utf8) = 0;
    virtual void OnKey(UiKey key) = 0;
};

}  // namespace vt::ui

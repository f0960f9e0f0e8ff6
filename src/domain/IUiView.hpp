#pragma once
// What the presenters need of a screen's view and of a popup: ask it to show or
// hide itself (with its animation, or at once) and read where it stands. The
// engine's view and popup manager implements these; the rules and presenters
// only ever see the interfaces, so they can be driven by fakes in tests.
//
// Show and Hide start the change and return at once; the state moves through
// Showing or Hiding to Visible or NotVisible as the animation plays. Both may
// throw when the view is broken; the awaiting helpers (UiViewExtensions) pass
// such an error on to whoever awaits them.

#include <cstdint>

#include "domain/EnumTraits.hpp"

namespace vt {

#define VT_VISIBILITY_STATE(X) \
    X(Visible, 0)              \
    X(NotVisible, 1)           \
    X(Showing, 2)              \
    X(Hiding, 3)
enum class VisibilityState : std::int32_t { VT_VISIBILITY_STATE(VT_ENUM_VALUE) };
VT_ENUM_TRAITS(VisibilityState, VT_VISIBILITY_STATE)

// A screen or panel managed by the view manager.
class IUiView {
public:
    virtual ~IUiView() = default;
    // `instantAction` skips the animation.
    virtual void Show(bool instantAction) = 0;
    virtual void Hide(bool instantAction) = 0;
    virtual VisibilityState Visibility() const = 0;
};

// A dialog shown over the screens by the popup manager.
class IUiPopup {
public:
    virtual ~IUiPopup() = default;
    virtual void Show(bool instantAction) = 0;
    virtual void Hide(bool instantAction) = 0;
    virtual VisibilityState Visibility() const = 0;
};

}  // namespace vt

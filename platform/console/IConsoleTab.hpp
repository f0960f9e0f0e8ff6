#pragma once
// One tab of the debug console's panel. The panel makes its tabs when it is
// made (again after it was destroyed), calls Start once before a tab is first
// shown, Shown each time the tab becomes the visible one of a visible panel,
// Hidden each time it stops being that (another tab chosen, the panel hidden
// or destroyed), and Draw once per frame while it is visible (Dear ImGui calls
// inside the panel's window).

#include <string>

namespace vt::console {

class IConsoleTab {
public:
    virtual ~IConsoleTab() = default;
    virtual std::string Title() const = 0;
    // Whether the panel lists the tab at all.
    virtual bool IsEnabled() const { return true; }
    virtual void Start() {}
    virtual void Shown() {}
    virtual void Hidden() {}
    virtual void Draw() {}
    // Whether the tab has options pinned to the screen, and draws them while
    // the panel is hidden.
    virtual bool HasPinned() const { return false; }
    virtual void DrawPinned() {}
};

}  // namespace vt::console

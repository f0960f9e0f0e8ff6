#pragma once
// The debug console on the SDL back end: Dear ImGui's SDL platform back end
// (from libimgui) reads the window's input, the SDL renderer back end (built
// here from libimgui-dev's source) draws the console over the presented frame
// in window pixels, so it never shows in a capture of the game's screen.
//
// It sees every SDL event before the game: F12 or the key left of 1 toggles
// the console, Escape closes it, and three fingers on the screen at once open
// it. While the console is shown, the taps and keys it takes (ImGui wants the
// mouse or the keyboard) do not reach the game.
//
// One per window; it owns the ImGui context, and both the console and the
// renderer must outlive it. Main thread only.

#include <SDL.h>

#include "console/ConsoleView.hpp"

struct ImGuiContext;

namespace vt::console {
class DebugConsole;
}  // namespace vt::console

namespace vt::sdl {

class SdlRenderer;

class SdlConsoleOverlay {
public:
    SdlConsoleOverlay(SdlRenderer& renderer, console::DebugConsole& console);
    ~SdlConsoleOverlay();
    SdlConsoleOverlay(const SdlConsoleOverlay&) = delete;
    SdlConsoleOverlay& operator=(const SdlConsoleOverlay&) = delete;

    // The input's event filter: true when the console took the event.
    bool HandleEvent(const SDL_Event& event);

private:
    // Runs one ImGui frame of the console and draws it (the renderer's overlay).
    void Render();

    SdlRenderer& _renderer;
    console::DebugConsole& _console;
    console::ConsoleView _view;
    ImGuiContext* _context = nullptr;
    bool _started = false;
};

}  // namespace vt::sdl

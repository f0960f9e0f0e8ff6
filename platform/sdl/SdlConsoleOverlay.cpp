/*
 * Connects the debug console to SDL and Dear ImGui. The constructor sets up the ImGui context and
 * its two back ends, then registers Render as the renderer's overlay. HandleEvent passes events to
 * the console and to ImGui and tells the caller which ones to withhold from the game. _started
 * guards the event path and the back ends' shutdown, so an overlay that failed to start lets every
 * event through.
 */
#include "sdl/SdlConsoleOverlay.hpp"

#include <cstdint>

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include "console/ConsoleView.hpp"
#include "console/DebugConsole.hpp"
#include "log/Log.hpp"
#include "sdl/SdlRenderer.hpp"

namespace vt::sdl {

SdlConsoleOverlay::SdlConsoleOverlay(SdlRenderer& renderer, console::DebugConsole& console)
    : _renderer(renderer), _console(console) {
    // Leaving here keeps _context null and _started false, and the destructor then has no ImGui
    // state to release.
    if (!_console.IsAvailable() || renderer.Window() == nullptr) {
        return;  // nothing to show: the game's input and picture stay untouched
    }
    _context = ImGui::CreateContext();
    // The settings and back ends below work on the current context, so it is selected first.
    ImGui::SetCurrentContext(_context);
    ImGui::GetIO().IniFilename = nullptr;  // no layout file beside the game
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForSDLRenderer(renderer.Window()) || !ImGui_ImplSDLRenderer_Init(renderer.Renderer())) {
        log::Error("The debug console cannot draw on this window");
        return;
    }
    // Set only once both back ends run, since the destructor shuts down both or neither.
    _started = true;
    _renderer.SetOverlay([this] { Render(); });
}

SdlConsoleOverlay::~SdlConsoleOverlay() {
    // The registered callback captures this, so it is removed before anything it uses is
    // destroyed.
    _renderer.SetOverlay(nullptr);
    if (_started) {
        // The back ends keep their data in the context and must be shut down before it is
        // destroyed.
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    if (_context != nullptr) {
        ImGui::DestroyContext(_context);
    }
}

bool SdlConsoleOverlay::HandleEvent(const SDL_Event& event) {
    if (!_started) {
        return false;
    }
    ImGui::SetCurrentContext(_context);
    switch (event.type) {
        case SDL_KEYDOWN:
            // Repeats are ignored, or holding the toggle key would flip the console open and shut.
            if (event.key.repeat == 0) {
                const SDL_Keycode key = event.key.keysym.sym;
                if (key == SDLK_F12 || key == SDLK_BACKQUOTE) {
                    _console.KeyPressed(console::ConsoleKey::Toggle);
                    return true;
                }
                if (key == SDLK_ESCAPE && _console.IsVisible()) {
                    _console.KeyPressed(console::ConsoleKey::Close);
                    return true;
                }
            }
            break;
        case SDL_FINGERDOWN: _console.FingerDown(static_cast<std::int64_t>(event.tfinger.fingerId)); break;
        case SDL_FINGERUP: _console.FingerUp(static_cast<std::int64_t>(event.tfinger.fingerId)); break;
        default: break;
    }
    // ImGui is fed even while the console is hidden, which keeps its mouse and key state current
    // for the moment it opens.
    ImGui_ImplSDL2_ProcessEvent(&event);
    // Asked after the handling above, because a finger that has just landed may have opened the
    // console.
    if (!_console.IsVisible()) {
        return false;
    }
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING: return io.WantCaptureKeyboard;
        default: return false;
    }
}

void SdlConsoleOverlay::Render() {
    ImGui::SetCurrentContext(_context);
    SDL_Renderer* renderer = _renderer.Renderer();
    // The console is laid out in window pixels, where ImGui reads the mouse;
    // the game's letter-boxed size comes back afterwards.
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalWidth, &logicalHeight);
    // A logical size of 0 by 0 turns SDL's letter-boxing off, and the scale is then put back to 1.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderSetScale(renderer, 1, 1);
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // Both back ends must start their frame first: they supply the display size and input this
    // call reads.
    ImGui::NewFrame();
    _view.Draw(_console);
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    // Zeros mean that no logical size was set, so there is nothing to restore.
    if (logicalWidth > 0 && logicalHeight > 0) {
        SDL_RenderSetLogicalSize(renderer, logicalWidth, logicalHeight);
    }
}

}  // namespace vt::sdl

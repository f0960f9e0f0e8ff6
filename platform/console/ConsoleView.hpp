#pragma once
// Draws the debug console with Dear ImGui, once per frame between the ImGui
// frame's start and its rendering: the panel's window with a tab per console
// tab (the console's chosen tab selected; a tab the tester picks becomes the
// chosen one), its close button closing the console as its settings say, and,
// while the panel is hidden, a small window of the options pinned to the
// screen. The platform back end (platform/sdl) feeds ImGui and renders it.

#include <cstdint>

namespace vt::console {

class DebugConsole;

class ConsoleView {
public:
    static constexpr const char* WindowTitle = "Debug console";

    void Draw(DebugConsole& console);

private:
    std::uint64_t _drawnGeneration = 0;
    std::size_t _drawnTab = static_cast<std::size_t>(-1);
};

}  // namespace vt::console

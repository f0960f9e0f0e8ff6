#pragma once
// Input from SDL's event queue as the game sees it: pointer presses, moves and
// releases at screen points (1334 x 750, origin lower left) and text from the
// input method (committed text, and the composition being typed), and the keys
// that edit it (backspace, delete, arrows, home, end, return, escape). The mouse is
// pointer 0; each finger gets its own id from 1 on, and fingers, which SDL
// reports in 0..1 of the whole window, are mapped through the black bars
// (touch and mouse events never double each other).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/math/Math.hpp"

namespace vt::sdl {

struct PointerEvent {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Down;
    int pointerId = 0;
    engine::Vector2 screen;
};

struct TextEvent {
    enum class Kind { Commit, Composition };
    Kind kind = Kind::Commit;
    std::string text;
    int cursor = 0;  // composition: the cursor in code points
};

// The keys that edit typed text: erasing, moving the cursor, confirming and
// leaving a field. Other keys are not the game's.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Submit, Cancel };

class SdlInput {
public:
    SdlInput(int screenWidth = 1334, int screenHeight = 750) : _width(screenWidth), _height(screenHeight) {}

    // Reads every waiting event; false once the window was asked to close.
    bool Pump(SDL_Window* window);
    // Sees every event first (the debug console); an event it answers true for
    // is not the game's. A request to close always reaches the game.
    void SetEventFilter(std::function<bool(const SDL_Event&)> filter) { _filter = std::move(filter); }
    // Turns one event into the game's; for Pump and tests.
    void Handle(const SDL_Event& event, int windowWidth, int windowHeight);

    std::vector<PointerEvent> TakePointers() { return std::exchange(_pointers, {}); }
    std::vector<TextEvent> TakeTexts() { return std::exchange(_texts, {}); }
    std::vector<EditKey> TakeKeys() { return std::exchange(_keys, {}); }
    bool QuitRequested() const { return _quit; }

    // The input method opens over `area` (screen pixels) while text is typed.
    void StartTextInput(engine::RectF area);
    void StopTextInput();

    // A point of the window (pixels, origin top left) in the letter-boxed
    // screen (origin lower left); points on the bars land outside 0..size.
    static engine::Vector2 WindowToScreen(engine::Vector2 window, int windowWidth, int windowHeight,
                                          int screenWidth, int screenHeight);

private:
    int _width;
    int _height;
    bool _quit = false;
    std::vector<PointerEvent> _pointers;
    std::vector<TextEvent> _texts;
    std::vector<EditKey> _keys;
    std::map<std::int64_t, int> _fingers;
    int _nextFinger = 1;
    std::function<bool(const SDL_Event&)> _filter;
};

}  // namespace vt::sdl

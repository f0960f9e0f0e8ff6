/*
 * Turns SDL events into three queues, for pointers, typed text and editing keys, which keep
 * growing across pumps until they are taken. Pump drains SDL's queue, offers each event to the
 * filter if one is set, and passes the rest to Handle with the window's size. Mouse points only
 * need their y flipped, while finger points arrive as fractions of the window and go through
 * WindowToScreen. Once a quit event has been handled, Pump answers false on that call and on later
 * ones.
 */
#include "sdl/SdlInput.hpp"

#include <algorithm>
#include <cmath>


namespace vt::sdl {

// For a 1334 x 1000 window and a 1334 x 750 screen the scale is min(1, 1.33) = 1 and each bar is
// 125 high. A window point at y 125 then answers 750, the screen's top edge, and one at y 100
// answers 775, inside the upper bar.
engine::Vector2 SdlInput::WindowToScreen(engine::Vector2 window, int windowWidth, int windowHeight,
                                         int screenWidth, int screenHeight) {
    // A window without a size would make the scale zero and the divisions below meaningless, so
    // only y is flipped.
    if (windowWidth <= 0 || windowHeight <= 0) {
        return {window.x, static_cast<float>(screenHeight) - window.y};
    }
    // The screen is scaled to fit whole, centred between the bars.
    const float scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(screenWidth),
                                 static_cast<float>(windowHeight) / static_cast<float>(screenHeight));
    const float left = (static_cast<float>(windowWidth) - static_cast<float>(screenWidth) * scale) / 2;
    const float top = (static_cast<float>(windowHeight) - static_cast<float>(screenHeight) * scale) / 2;
    const float x = (window.x - left) / scale;
    const float y = (window.y - top) / scale;
    return {x, static_cast<float>(screenHeight) - y};
}

void SdlInput::Handle(const SDL_Event& event, int windowWidth, int windowHeight) {
    switch (event.type) {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                // The renderer's logical size already maps mouse points into the screen.
                _pointers.push_back({event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Phase::Down
                                                                       : PointerEvent::Phase::Up,
                                     0,
                                     {static_cast<float>(event.button.x),
                                      static_cast<float>(_height) - static_cast<float>(event.button.y)}});
            }
            break;
        case SDL_MOUSEMOTION:
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0 && event.motion.which != SDL_TOUCH_MOUSEID) {
                _pointers.push_back({PointerEvent::Phase::Move,
                                     0,
                                     {static_cast<float>(event.motion.x),
                                      static_cast<float>(_height) - static_cast<float>(event.motion.y)}});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const std::int64_t finger = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN) {
                // Numbers are handed out in order and not reused, so a finger that lifts and
                // returns is a new pointer.
                _fingers[finger] = _nextFinger++;
            }
            const auto found = _fingers.find(finger);
            if (found == _fingers.end()) {
                break;  // a finger that went down before we listened
            }
            const engine::Vector2 window{event.tfinger.x * static_cast<float>(windowWidth),
                                         event.tfinger.y * static_cast<float>(windowHeight)};
            const auto phase = event.type == SDL_FINGERDOWN   ? PointerEvent::Phase::Down
                               : event.type == SDL_FINGERUP ? PointerEvent::Phase::Up
                                                            : PointerEvent::Phase::Move;
            _pointers.push_back(
                {phase, found->second, WindowToScreen(window, windowWidth, windowHeight, _width, _height)});
            // The number goes only after the Up event has used it; erasing earlier would leave
            // found dangling.
            if (event.type == SDL_FINGERUP) {
                _fingers.erase(found);
            }
            break;
        }
        case SDL_TEXTINPUT:
            _texts.push_back({TextEvent::Kind::Commit, event.text.text, 0});
            break;
        case SDL_TEXTEDITING:
            _texts.push_back({TextEvent::Kind::Composition, event.edit.text, event.edit.start});
            break;
        // SDL repeats this event while a key is held and repeats are not filtered out, so a held
        // backspace queues one entry per repeat.
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE: _keys.push_back(EditKey::Backspace); break;
                case SDLK_DELETE: _keys.push_back(EditKey::Delete); break;
                case SDLK_LEFT: _keys.push_back(EditKey::Left); break;
                case SDLK_RIGHT: _keys.push_back(EditKey::Right); break;
                case SDLK_HOME: _keys.push_back(EditKey::Home); break;
                case SDLK_END: _keys.push_back(EditKey::End); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: _keys.push_back(EditKey::Submit); break;
                case SDLK_ESCAPE:
                case SDLK_AC_BACK: _keys.push_back(EditKey::Cancel); break;  // a phone's back key
                default: break;
            }
            break;
        default:
            break;
    }
}

bool SdlInput::Pump(SDL_Window* window) {
    // Without a window the screen's own size stands in, which gives fingers a scale of 1 and no
    // bars.
    int width = _width;
    int height = _height;
    if (window != nullptr) {
        SDL_GetWindowSize(window, &width, &height);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // The filter is called for a quit event too, but its answer is then ignored.
        if (_filter && _filter(event) && event.type != SDL_QUIT) {
            continue;
        }
        Handle(event, width, height);
    }
    return !_quit;
}

void SdlInput::StartTextInput(engine::RectF area) {
    // SDL measures the top edge downwards: on a 750 high screen an area from y 100 to 150 starts
    // at 600.
    const SDL_Rect rect{static_cast<int>(area.x), _height - static_cast<int>(area.YMax()),
                        static_cast<int>(area.width), static_cast<int>(area.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlInput::StopTextInput() {
    SDL_StopTextInput();
}

}  // namespace vt::sdl

#include "sdl/SdlLibrary.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "log/Log.hpp"

namespace vt::sdl {

static_assert(SdlLibrary::Video == SDL_INIT_VIDEO && SdlLibrary::Audio == SDL_INIT_AUDIO);

SdlLibrary::SdlLibrary(std::uint32_t subsystems) : _subsystems(subsystems) {
    // Touch input never doubles as mouse input: fingers are mapped on their own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(subsystems) != 0) {
        _ready = false;
        _error = SDL_GetError();
        _subsystems = 0;
        log::Error("SDL could not start: {}", _error);
    }
    if (TTF_Init() != 0) {
        _ready = false;
        _error = TTF_GetError();
        log::Error("SDL2_ttf could not start: {}", _error);
    } else {
        _ttf = true;
    }
    const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(wanted) & wanted) != wanted) {
        log::Warning("SDL2_image lacks PNG or JPEG support: {}", IMG_GetError());
    }
}

SdlLibrary::~SdlLibrary() {
    // IMG_Quit would unload the codecs under every other holder; SDL_image keeps
    // them loaded until the process ends, which is what a shared holder wants.
    if (_ttf) {
        TTF_Quit();
    }
    if (_subsystems != 0) {
        SDL_QuitSubSystem(_subsystems);
    }
}

}  // namespace vt::sdl

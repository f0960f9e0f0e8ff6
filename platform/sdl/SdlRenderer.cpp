/*
 * Draws frames into a screen texture of fixed size and copies that texture to the window when the
 * frame is shown. Both openers build the object first and then call MakeTarget; an object whose
 * target fails is destroyed before the caller gets it. Draw skips the painter when the texture
 * already holds the same frame, and that memory is dropped when the device loses its targets or
 * ForgetDrawnFrame is called. Methods that switch the render target set it back to null, so
 * drawing elsewhere starts from the window or the software surface.
 */
#include "sdl/SdlRenderer.hpp"

#include <algorithm>

#include "log/Log.hpp"

namespace vt::sdl {

std::unique_ptr<SdlRenderer> SdlRenderer::OpenWindow(const std::string& title, RenderSources sources, int width,
                                                     int height) {
    // SDL reads this hint when a texture is created, so it has to be set before MakeTarget runs.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        log::Error("The window could not be opened: {}", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    // A driver may refuse vsync; the second try asks only for render targets, which the screen
    // texture needs.
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    }
    if (renderer == nullptr) {
        log::Error("The window has no renderer: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_RenderSetLogicalSize(renderer, width, height);
    // From here the object owns the window and the renderer, so the early return below frees both
    // through the destructor.
    std::unique_ptr<SdlRenderer> made(new SdlRenderer(window, nullptr, renderer, sources, width, height));
    if (!made->MakeTarget()) {
        return nullptr;
    }
    // The watch keeps the object's plain address, which stays the same when the unique_ptr is
    // handed to the caller.
    SDL_AddEventWatch(&SdlRenderer::WatchEvents, made.get());
    return made;
}

std::unique_ptr<SdlRenderer> SdlRenderer::OpenSoftware(RenderSources sources, int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    // The renderer draws on the surface without owning it, so the surface moves into the object
    // and lives as long as the renderer.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
    if (renderer == nullptr) {
        log::Error("The software raster could not be made: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> made(new SdlRenderer(nullptr, std::move(surface), renderer, sources, width, height));
    return made->MakeTarget() ? std::move(made) : nullptr;
}

SdlRenderer::SdlRenderer(SDL_Window* window, SurfacePtr surface, SDL_Renderer* renderer, RenderSources sources,
                         int width, int height)
    : _window(window),
      _surface(std::move(surface)),
      _renderer(renderer),
      _painter(std::make_unique<SdlPainter>(renderer, sources.assets, sources.codec, sources.fonts)),
      _width(width),
      _height(height) {}

// The watch is removed first so that no event reaches an object being torn down. The surface is a
// member, so it is freed after this body, when the renderer drawing on it is gone.
SdlRenderer::~SdlRenderer() {
    if (_window != nullptr) {
        SDL_DelEventWatch(&SdlRenderer::WatchEvents, this);
    }
    // Textures belong to the renderer: they go first.
    _painter.reset();
    _target.reset();
    SDL_DestroyRenderer(_renderer);
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
}

bool SdlRenderer::MakeTarget() {
    _target.reset(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, _width, _height));
    if (!_target) {
        log::Error("The screen target could not be made: {}", SDL_GetError());
        return false;
    }
    return true;
}

// A window's device may lose the pixels of its targets (a graphics reset, an
// application sent to the background): the next frame is drawn whole.
int SdlRenderer::WatchEvents(void* renderer, SDL_Event* event) {
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
        static_cast<SdlRenderer*>(renderer)->_targetLost = true;
    }
    return 0;
}

void SdlRenderer::Draw(const engine::DrawList& frame) {
    // Reads and clears the flag in one atomic step: a loss reported while this frame is being
    // drawn stays set for the next Draw.
    if (_targetLost.exchange(false)) {
        _drawn.Forget();
    }
    // An unchanged frame is already in the target: present shows it again.
    if (_drawnGeneration == _painter->Generation() && _drawn.Holds(frame)) {
        return;
    }
    SDL_SetRenderTarget(_renderer, _target.get());
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    _painter->Paint(frame, _width, _height);
    SDL_SetRenderTarget(_renderer, nullptr);
    _drawn.Remember(frame);
    _drawnGeneration = _painter->Generation();
}

void SdlRenderer::ForgetDrawnFrame() {
    _drawn.Forget();
}

engine::Image SdlRenderer::ReadPixels(engine::RectInt pixels) {
    SDL_SetRenderTarget(_renderer, _target.get());
    engine::Image image = _painter->Read(pixels.ClippedTo({0, 0, _width, _height}), _height);
    SDL_SetRenderTarget(_renderer, nullptr);
    return image;
}

// Draws into a texture of its own, so the screen target and the memory of its frame stay valid.
// Sizes below 1 are raised to 1, and a failed target gives an image of that size with nothing
// drawn in it.
engine::Image SdlRenderer::RenderToImage(const engine::DrawList& list, int width, int height,
                                         engine::Color clear) {
    width = std::max(1, width);
    height = std::max(1, height);
    TexturePtr target(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target) {
        log::Warning("An off-screen target of {}x{} could not be made: {}", width, height, SDL_GetError());
        return engine::Image(width, height);
    }
    SDL_SetRenderTarget(_renderer, target.get());
    // Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5,
    // cut to 255.
    const auto channel = [](float value) { return static_cast<Uint8>(std::clamp(value, 0.0F, 1.0F) * 255 + 0.5F); };
    SDL_SetRenderDrawColor(_renderer, channel(clear.r), channel(clear.g), channel(clear.b), channel(clear.a));
    SDL_RenderClear(_renderer);
    _painter->Paint(list, width, height);
    engine::Image image = _painter->Read({0, 0, width, height}, height);
    SDL_SetRenderTarget(_renderer, nullptr);
    return image;
}

void SdlRenderer::Present() {
    if (_window == nullptr) {
        return;
    }
    // The window is painted whole on every call, even after a skipped Draw, because SDL does not
    // keep the back buffer after a present. The clear also blackens the bars beside the picture.
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _target.get(), nullptr, nullptr);
    if (_overlay) {
        _overlay();
    }
    SDL_RenderPresent(_renderer);
}

}  // namespace vt::sdl

#include "sdl/SdlRenderer.hpp"

#include <algorithm>

#include "log/Log.hpp"

namespace vt::sdl {

std::unique_ptr<SdlRenderer> SdlRenderer::OpenWindow(const std::string& title, RenderSources sources, int width,
                                                     int height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        log::Error("The window could not be opened: {}", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    }
    if (renderer == nullptr) {
        log::Error("The window has no renderer: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_RenderSetLogicalSize(renderer, width, height);
    std::unique_ptr<SdlRenderer> made(new SdlRenderer(window, nullptr, renderer, sources, width, height));
    return made->MakeTarget() ? std::move(made) : nullptr;
}

std::unique_ptr<SdlRenderer> SdlRenderer::OpenSoftware(RenderSources sources, int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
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

SdlRenderer::~SdlRenderer() {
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

void SdlRenderer::Draw(const engine::DrawList& frame) {
    SDL_SetRenderTarget(_renderer, _target.get());
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    _painter->Paint(frame, _width, _height);
    SDL_SetRenderTarget(_renderer, nullptr);
}

engine::Image SdlRenderer::ReadPixels(engine::RectInt pixels) {
    SDL_SetRenderTarget(_renderer, _target.get());
    engine::Image image = _painter->Read(pixels.ClippedTo({0, 0, _width, _height}), _height);
    SDL_SetRenderTarget(_renderer, nullptr);
    return image;
}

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

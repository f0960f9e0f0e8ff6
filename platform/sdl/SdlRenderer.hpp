#pragma once
// The SDL back end's renderer. Each frame's list is drawn into a screen target
// of the game's size (1334 x 750), so captures read the game's own pixels at
// any window size; Present then copies that target to the window, where
// SDL_RenderSetLogicalSize keeps the picture whole with black bars, and shows it.
//
// Two ways to open one:
// - OpenWindow: a resizable window with vsync and linear filtering (a display
//   is needed; under Xvfb SDL_RENDER_DRIVER=software gives stable pixels);
// - OpenSoftware: the software raster, SDL's software renderer on a surface of
//   its own, with no display at all: golden images and benchmarks draw there.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/render/IRenderer.hpp"
#include "sdl/FrameMemory.hpp"
#include "sdl/SdlPainter.hpp"
#include "sdl/SdlSurfaces.hpp"

namespace vt::sdl {

class SdlFontCache;

// What drawing reads pictures and fonts from; must outlive the renderer.
struct RenderSources {
    const engine::IAssetSource* assets = nullptr;
    const engine::IImageCodec& codec;
    SdlFontCache& fonts;
};

class SdlRenderer final : public engine::IRenderer {
public:
    static constexpr int ScreenWidth = 1334;
    static constexpr int ScreenHeight = 750;

    // Null (with an error logged) when no window can be opened.
    static std::unique_ptr<SdlRenderer> OpenWindow(const std::string& title, RenderSources sources,
                                                   int width = ScreenWidth, int height = ScreenHeight);
    // Null (with an error logged) when the surface cannot be made.
    static std::unique_ptr<SdlRenderer> OpenSoftware(RenderSources sources, int width = ScreenWidth,
                                                     int height = ScreenHeight);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws the frame into the screen target, unless the target already
    // holds it (the frame drawn last drew the same).
    void Draw(const engine::DrawList& frame) override;
    // The next Draw paints whole, even an unchanged frame (benchmarks of the
    // raster; a target whose pixels were lost).
    void ForgetDrawnFrame();
    engine::Image ReadPixels(engine::RectInt pixels) override;
    engine::Image RenderToImage(const engine::DrawList& list, int width, int height, engine::Color clear) override;
    // Shows the frame drawn last (a window; the raster has nothing to show).
    void Present();
    // Drawn over the game's picture on the window, just before it is shown
    // (the debug console), in window pixels; never part of a capture.
    void SetOverlay(std::function<void()> overlay) { _overlay = std::move(overlay); }

    int Width() const { return _width; }
    int Height() const { return _height; }
    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    SdlPainter& Painter() { return *_painter; }

private:
    SdlRenderer(SDL_Window* window, SurfacePtr surface, SDL_Renderer* renderer, RenderSources sources, int width,
                int height);
    bool MakeTarget();
    static int WatchEvents(void* renderer, SDL_Event* event);

    SDL_Window* _window = nullptr;
    SurfacePtr _surface;
    SDL_Renderer* _renderer = nullptr;
    TexturePtr _target;
    // The frame the target holds, so an unchanged frame is not drawn again.
    FrameMemory _drawn;
    std::uint64_t _drawnGeneration = 0;
    // Set when the device lost the targets' pixels (from SDL's event watch,
    // which may run on another thread).
    std::atomic<bool> _targetLost{false};
    std::unique_ptr<SdlPainter> _painter;
    std::function<void()> _overlay;
    int _width;
    int _height;
};

}  // namespace vt::sdl

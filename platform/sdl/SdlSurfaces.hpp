#pragma once
// Small bridges between SDL surfaces and the engine's Images, shared by the
// codec, the renderer and the fonts. Images are RGBA bytes, rows top first.

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/render/Image.hpp"

namespace vt::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// The surface's pixels as an Image (any format in, RGBA out); empty on failure.
engine::Image ToImage(SDL_Surface* surface);
// A surface over a copy of the image's pixels (RGBA32).
SurfacePtr ToSurface(const engine::Image& image);
// A surface over the image's own pixels, read only, valid while the image lives
// unchanged (the encoders read it once).
SurfacePtr ViewOf(const engine::Image& image);

// An SDL stream that writes into a string (for IMG_SavePNG_RW and IMG_SaveJPG_RW).
SDL_RWops* OpenStringWriter(std::string& out);

}  // namespace vt::sdl

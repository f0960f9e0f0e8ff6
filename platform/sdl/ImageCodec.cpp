/*
 * Turns picture bytes into an engine image and back through SDL surfaces held by SurfacePtr.
 * Decoding reports failure as no value and encoding as an empty string, with a warning in the log;
 * an empty image encodes to an empty string without one.
 */
#include "sdl/ImageCodec.hpp"

#include <algorithm>

#include <SDL_image.h>

#include "log/Log.hpp"
#include "sdl/SdlSurfaces.hpp"

namespace vt::sdl {

std::optional<engine::Image> ImageCodec::Decode(std::string_view bytes, std::string_view what) const {
    if (bytes.empty()) {
        log::Warning("{}: no picture bytes", what);
        return std::nullopt;
    }
    // The stream reads the caller's bytes in place, so they must stay valid until the load below
    // has finished.
    SDL_RWops* input = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it even when loading fails.
    SurfacePtr surface(input != nullptr ? IMG_Load_RW(input, 1) : nullptr);
    if (!surface) {
        log::Warning("{}: not a picture ({})", what, IMG_GetError());
        return std::nullopt;
    }
    engine::Image image = ToImage(surface.get());
    if (image.IsEmpty()) {
        log::Warning("{}: the picture could not be converted ({})", what, SDL_GetError());
        return std::nullopt;
    }
    return image;
}

std::string ImageCodec::EncodeJpeg(const engine::Image& image, int quality) const {
    std::string out;
    if (image.IsEmpty()) {
        return out;
    }
    SurfacePtr surface = ViewOf(image);
    SDL_RWops* writer = surface ? OpenStringWriter(out) : nullptr;
    if (writer == nullptr || IMG_SaveJPG_RW(surface.get(), writer, 1, std::clamp(quality, 1, 100)) != 0) {
        log::Warning("JPEG encoding failed: {}", IMG_GetError());
        // Whatever was written to out before the failure is dropped, so a caller never receives
        // half a picture.
        return {};
    }
    return out;
}

std::string ImageCodec::EncodePng(const engine::Image& image) const {
    std::string out;
    if (image.IsEmpty()) {
        return out;
    }
    SurfacePtr surface = ViewOf(image);
    SDL_RWops* writer = surface ? OpenStringWriter(out) : nullptr;
    if (writer == nullptr || IMG_SavePNG_RW(surface.get(), writer, 1) != 0) {
        log::Warning("PNG encoding failed: {}", IMG_GetError());
        return {};
    }
    return out;
}

}  // namespace vt::sdl

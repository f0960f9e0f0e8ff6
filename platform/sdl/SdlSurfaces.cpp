/*
 * Copies pixels between SDL surfaces and Images, and lets SDL's image writers write into a
 * std::string. ToImage and ToSurface copy, while ViewOf borrows the Image's memory. The stream is
 * a set of callbacks that find their string through the context's data1 pointer, which
 * OpenStringWriter sets.
 */
#include "sdl/SdlSurfaces.hpp"

#include <cstring>

namespace vt::sdl {
namespace {

Sint64 StringSize(SDL_RWops* context) {
    return static_cast<Sint64>(static_cast<std::string*>(context->hidden.unknown.data1)->size());
}

// Bytes are only appended, so the current position and the end are both the string's size. Other
// seeks fail with SDL_SetError's -1.
Sint64 StringSeek(SDL_RWops* context, Sint64 offset, int whence) {
    // The writers only ask where they are; they never seek back.
    const Sint64 size = StringSize(context);
    if (whence == RW_SEEK_CUR && offset == 0) {
        return size;
    }
    if (whence == RW_SEEK_END && offset == 0) {
        return size;
    }
    return SDL_SetError("a string writer cannot seek");
}

size_t StringRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

// Returns the number of items, not bytes: 3 items of 4 bytes append 12 bytes and return 3.
size_t StringWrite(SDL_RWops* context, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(context->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
}

// Frees only the stream; the string belongs to the caller and keeps the bytes.
int StringClose(SDL_RWops* context) {
    SDL_FreeRW(context);
    return 0;
}

}  // namespace

// The given surface is neither changed nor freed; the pixels come from a converted copy.
engine::Image ToImage(SDL_Surface* surface) {
    if (surface == nullptr) {
        return {};
    }
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
        return {};
    }
    engine::Image image(converted->w, converted->h);
    SDL_LockSurface(converted.get());
    for (int y = 0; y < converted->h; ++y) {
        // Rows are copied one by one because a surface's pitch may be wider than its pixels, with
        // padding at the end of each row.
        std::memcpy(image.At(0, y), static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch,
                    image.Stride());
    }
    SDL_UnlockSurface(converted.get());
    return image;
}

SurfacePtr ToSurface(const engine::Image& image) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return nullptr;
    }
    SDL_LockSurface(surface.get());
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch, image.At(0, y),
                    image.Stride());
    }
    SDL_UnlockSurface(surface.get());
    return surface;
}

SurfacePtr ViewOf(const engine::Image& image) {
    // SDL takes a mutable pointer but the encoders only read through it.
    auto* pixels = const_cast<std::uint8_t*>(image.pixels.data());
    // SDL does not free pixels it was given this way, so dropping the surface leaves the Image's
    // memory alone.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32,
                                                         static_cast<int>(image.Stride()), SDL_PIXELFORMAT_RGBA32));
}

// The string must outlive the stream, and whoever gets the stream has to close it to free the
// context.
SDL_RWops* OpenStringWriter(std::string& out) {
    SDL_RWops* context = SDL_AllocRW();
    if (context == nullptr) {
        return nullptr;
    }
    context->type = SDL_RWOPS_UNKNOWN;
    context->size = StringSize;
    context->seek = StringSeek;
    context->read = StringRead;
    context->write = StringWrite;
    context->close = StringClose;
    context->hidden.unknown.data1 = &out;
    return context;
}

}  // namespace vt::sdl

#pragma once
// Turns picture files into Images and back: PNG and JPEG decoding, JPEG encoding
// (quality 75, the save screenshots) and PNG encoding (golden images). The SDL
// back end implements it with SDL2_image; the game's layers see only this.

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.hpp"

namespace vt::engine {

class IImageCodec {
public:
    static constexpr int DefaultJpegQuality = 75;

    virtual ~IImageCodec() = default;
    // The picture in the bytes, or nothing (with a warning naming `what`) when
    // they are not a picture this codec reads.
    virtual std::optional<Image> Decode(std::string_view bytes, std::string_view what) const = 0;
    // JPEG bytes (alpha dropped), or an empty string when encoding failed.
    virtual std::string EncodeJpeg(const Image& image, int quality = DefaultJpegQuality) const = 0;
    // PNG bytes, or an empty string when encoding failed.
    virtual std::string EncodePng(const Image& image) const = 0;
};

}  // namespace vt::engine

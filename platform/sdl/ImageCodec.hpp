#pragma once
// The image codec over SDL2_image: PNG and JPEG decoding into RGBA pixels,
// JPEG encoding at quality 75 (save screenshots) and PNG encoding (golden
// images). It needs no display; bytes never touch the disk.

#include "engine/render/IImageCodec.hpp"

namespace vt::sdl {

class ImageCodec final : public engine::IImageCodec {
public:
    std::optional<engine::Image> Decode(std::string_view bytes, std::string_view what) const override;
    std::string EncodeJpeg(const engine::Image& image, int quality = DefaultJpegQuality) const override;
    std::string EncodePng(const engine::Image& image) const override;
};

}  // namespace vt::sdl

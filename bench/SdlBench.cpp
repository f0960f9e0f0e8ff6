// The SDL back end's frame budget, on the software raster (no display):
// - a room frame of 300 sprites drawn from three pictures;
// - a save screenshot: reading back the 1334 x 750 frame and encoding it as
//   JPEG at quality 75 (target: under 8 ms together).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/DrawList.hpp"
#include "engine/render/IImageCodec.hpp"
#include "sdl/ImageCodec.hpp"
#include "sdl/SdlFontCache.hpp"
#include "sdl/SdlLibrary.hpp"
#include "sdl/SdlRenderer.hpp"

namespace {

using namespace vt;

struct Raster {
    sdl::SdlLibrary library;
    sdl::ImageCodec codec;
    sdl::SdlFontCache fonts{nullptr};
    std::unique_ptr<sdl::SdlRenderer> renderer = sdl::SdlRenderer::OpenSoftware({nullptr, codec, fonts});
};

engine::DrawList RoomFrame() {
    engine::Image pictures[3] = {engine::Image(128, 128, 200, 120, 80), engine::Image(64, 128, 90, 160, 220),
                                 engine::Image(256, 64, 240, 240, 200)};
    for (auto& picture : pictures) {
        for (int y = 0; y < picture.height; y += 3) {
            picture.At(y % picture.width, y)[3] = 0;  // some transparency to blend
        }
    }
    const engine::SpriteRef sprites[3] = {engine::Sprite::FromImage("a", pictures[0]),
                                          engine::Sprite::FromImage("b", pictures[1]),
                                          engine::Sprite::FromImage("c", pictures[2])};
    engine::DrawList list;
    for (int i = 0; i < 300; ++i) {
        engine::DrawCommand command;
        command.kind = engine::DrawKind::Sprite;
        command.sprite = sprites[i % 3];
        command.screenRect = {static_cast<float>((i * 37) % 1234), static_cast<float>((i * 53) % 650), 100, 100};
        command.color = {1, 1, 1, 1};
        command.flipX = i % 2 == 0;
        list.Add(std::move(command));
    }
    return list;
}

void BM_SoftwareRasterDraws300Sprites(benchmark::State& state) {
    Raster raster;
    const engine::DrawList frame = RoomFrame();
    raster.renderer->Draw(frame);  // the textures are uploaded once
    for (auto _ : state) {
        raster.renderer->Draw(frame);
    }
}
BENCHMARK(BM_SoftwareRasterDraws300Sprites)->Unit(benchmark::kMillisecond);

void BM_CaptureAndJpegEncodeOfTheScreen(benchmark::State& state) {
    Raster raster;
    raster.renderer->Draw(RoomFrame());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const engine::Image frame = raster.renderer->ReadPixels({0, 0, 1334, 750});
        const std::string jpeg = raster.codec.EncodeJpeg(frame, engine::IImageCodec::DefaultJpegQuality);
        bytes = jpeg.size();
        benchmark::DoNotOptimize(jpeg.data());
    }
    state.counters["jpegBytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CaptureAndJpegEncodeOfTheScreen)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

void BM_CaptureOfTheScreen(benchmark::State& state) {
    Raster raster;
    raster.renderer->Draw(RoomFrame());
    for (auto _ : state) {
        const engine::Image frame = raster.renderer->ReadPixels({0, 0, 1334, 750});
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_CaptureOfTheScreen)->Unit(benchmark::kMillisecond);

void BM_JpegEncodeOfTheScreen(benchmark::State& state) {
    Raster raster;
    raster.renderer->Draw(RoomFrame());
    const engine::Image frame = raster.renderer->ReadPixels({0, 0, 1334, 750});
    for (auto _ : state) {
        const std::string jpeg = raster.codec.EncodeJpeg(frame);
        benchmark::DoNotOptimize(jpeg.data());
    }
}
BENCHMARK(BM_JpegEncodeOfTheScreen)->Unit(benchmark::kMillisecond);

}  // namespace

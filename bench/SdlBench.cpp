// The SDL back end's frame budget, on the software raster (no display):
// - a room frame of 300 sprites drawn from three pictures, drawn whole and
//   unchanged (kept from the frame before);
// - a boot frame: the opaque loading screen over the title fading in;
// - a save screenshot: reading back the 1334 x 750 frame and encoding it as
//   JPEG at quality 75 (target: under 8 ms together).

#include <benchmark/benchmark.h>

#include <memory>

#include "RoomFrame.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/IImageCodec.hpp"
#include "sdl/ImageCodec.hpp"
#include "sdl/SdlFontCache.hpp"
#include "sdl/SdlLibrary.hpp"
#include "sdl/SdlRenderer.hpp"

namespace {

using namespace vt;
using bench::RoomFrame;

struct Raster {
    sdl::SdlLibrary library;
    sdl::ImageCodec codec;
    sdl::SdlFontCache fonts{nullptr};
    std::unique_ptr<sdl::SdlRenderer> renderer = sdl::SdlRenderer::OpenSoftware({nullptr, codec, fonts});
};

void BM_SoftwareRasterDraws300Sprites(benchmark::State& state) {
    Raster raster;
    const engine::DrawList frame = RoomFrame();
    raster.renderer->Draw(frame);  // the textures are uploaded once
    for (auto _ : state) {
        raster.renderer->ForgetDrawnFrame();  // drawn whole each time, not kept from the last
        raster.renderer->Draw(frame);
    }
}
BENCHMARK(BM_SoftwareRasterDraws300Sprites)->Unit(benchmark::kMillisecond);

// The same room frame again: the target already holds it.
void BM_SoftwareRasterUnchangedFrame(benchmark::State& state) {
    Raster raster;
    const engine::DrawList frame = RoomFrame();
    raster.renderer->Draw(frame);
    for (auto _ : state) {
        raster.renderer->Draw(frame);
    }
}
BENCHMARK(BM_SoftwareRasterUnchangedFrame)->Unit(benchmark::kMillisecond);

// A boot frame: the title fading in (a screen-sized picture at half strength,
// its buttons) under the opaque loading screen with its moving icon.
void BM_SoftwareRasterLoadingScreenOverTheFadingTitle(benchmark::State& state) {
    Raster raster;
    const auto background = engine::Sprite::FromImage("background", engine::Image(1334, 750, 40, 90, 160));
    const auto icon = engine::Sprite::FromImage("icon", engine::Image(64, 64, 250, 250, 250));
    engine::DrawList frame;
    const auto add = [&frame](engine::SpriteRef sprite, engine::RectF rect, engine::Color color) {
        engine::DrawCommand command;
        command.kind = engine::DrawKind::Sprite;
        command.sprite = std::move(sprite);
        command.screenRect = rect;
        command.color = color;
        frame.Add(std::move(command));
    };
    add(background, {0, 0, 1334, 750}, {1, 1, 1, 0.5F});
    for (int i = 0; i < 3; ++i) {
        add(icon, {37, 97 + 90.0F * static_cast<float>(i), 300, 76}, {1, 1, 1, 0.25F});
    }
    add(nullptr, {0, 0, 1334, 750}, {0.1F, 0.1F, 0.12F, 1});
    add(icon, {1232, 28, 64, 64}, {1, 1, 1, 1});
    raster.renderer->Draw(frame);
    for (auto _ : state) {
        raster.renderer->ForgetDrawnFrame();
        raster.renderer->Draw(frame);
    }
}
BENCHMARK(BM_SoftwareRasterLoadingScreenOverTheFadingTitle)->Unit(benchmark::kMillisecond);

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

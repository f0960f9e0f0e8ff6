// A whole save from the screen path, as the player makes one inside an event:
// the tap on slot 3 of the save screen and on the confirmation, the save
// screen hidden, the whole 1334 x 750 frame captured at the end of the frame
// and encoded as JPEG, the scenario parameters taken as bytes, the record and
// the event snapshot made, and every file written crash-safely into the data
// directory (picture, parameters, record, snapshot), until the saving overlay
// goes away. The cloud copy (a fake account) follows in the same frames.
//
// The frame read back is a room of 300 sprites on the software raster, drawn
// once, so the JPEG encoder sees a picture like the game's rather than a
// black screen; the frames themselves cost next to nothing here.
//
// Target: under 16 ms, one frame at 60 frames a second.

#include <benchmark/benchmark.h>

#include <memory>

#include "RoomFrame.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/IRenderer.hpp"
#include "sdl/ImageCodec.hpp"
#include "sdl/SdlFontCache.hpp"
#include "sdl/SdlLibrary.hpp"
#include "sdl/SdlRenderer.hpp"
#include "support/adapters/SaveLoadSession.hpp"
#include "support/adapters/SaveScreens.hpp"
#include "support/scenario/ScenarioHarness.hpp"

namespace {

using namespace vt;
using bench::RoomFrame;

// The software raster holding a room picture on its back buffer; the
// engine's own frames (the save screen's few widgets) are not drawn over it.
class RoomOnScreen final : public engine::IRenderer {
public:
    RoomOnScreen() { _raster->Draw(RoomFrame()); }
    void Draw(const engine::DrawList&) override {}
    engine::Image ReadPixels(engine::RectInt pixels) override { return _raster->ReadPixels(pixels); }
    engine::Image RenderToImage(const engine::DrawList& list, int width, int height,
                                engine::Color clear) override {
        return _raster->RenderToImage(list, width, height, clear);
    }

private:
    sdl::SdlLibrary _library;
    sdl::ImageCodec _codec;
    sdl::SdlFontCache _fonts{nullptr};
    std::unique_ptr<sdl::SdlRenderer> _raster = sdl::SdlRenderer::OpenSoftware({nullptr, _codec, _fonts});
};

void BM_WholeSaveFromTheScreens(benchmark::State& state) {
    vt::testing::SaveScreens screens;
    RoomOnScreen room;
    screens.harness.Engine().SetRenderer(&room);
    scenario::testing::ScenarioHarness scenario;
    for (int flag = 0; flag < 200; ++flag) {  // a mid-game parameter table
        scenario.engine.Params().Set<bool>("flag_" + std::to_string(flag), flag % 3 == 0);
        scenario.engine.Params().Set<std::int32_t>("count_" + std::to_string(flag), flag);
    }
    fakes::FakeCloudAccount account;
    vt::testing::SaveLoadSession session(screens, scenario.engine, account,
                                     MakeLocalDateTime(2026, 12, 29, 18, 0, 0));
    session.sceneEntity->ChangeBaseScene(SceneName::Event);
    session.saveDataEntity->GameFieldEnum = SceneName::Deck;
    for (auto _ : state) {
        state.PauseTiming();
        screens.SetOpen("Save", true);
        state.ResumeTiming();
        if (!screens.TapSlot("Save", 3) || !screens.Tap("SaveConfirm") || !session.UntilSaved()) {
            state.SkipWithError("the save from the screens did not finish");
            break;
        }
    }
    screens.harness.Engine().SetRenderer(nullptr);
}
BENCHMARK(BM_WholeSaveFromTheScreens)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

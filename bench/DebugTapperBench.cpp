// The tap tester's cost in a frame: a headless engine frame over a room with a
// HUD, without fingers and with eight random fingers pressing and dragging
// through the UI's event system.
#include <benchmark/benchmark.h>

#include "debug/taptester/DefaultDebugTapper.hpp"
#include "engine/core/GameObject.hpp"
#include "support/engine/EngineHarness.hpp"

namespace {

// Two canvases overlap: a floor stretched over the whole room at sorting order 0, and above it at
// order 10 a 400 by 300 button anchored to the bottom left corner. Fingers can therefore land on
// either. TapTester has no components here because Frames adds the tapper in code.
constexpr const char* Room = R"({ "scene": "Deck", "objects": [
  { "id": "camera", "name": "Camera", "tag": "MainCamera", "components": [ { "type": "Camera2D" } ] },
  { "id": "room", "name": "Room", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 0 } } ] },
  { "id": "floor", "parent": "room", "name": "Floor",
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] }, "components": [ { "type": "Image" } ] },
  { "id": "hud", "name": "Hud", "layer": "UI", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 10 } } ] },
  { "id": "menu", "parent": "hud", "name": "Menu", "layer": "UI",
    "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [400, 300] },
    "components": [ { "type": "Image" }, { "type": "Button" } ] },
  { "id": "tester", "name": "TapTester" } ] })";

void Frames(benchmark::State& state, int fingers) {
    vt::test::EngineHarness harness;
    harness.AddScene("Deck", Room);
    harness.Load("Deck");
    auto& tapper = harness.Find("Deck/TapTester")->Add<vt::debug::DefaultDebugTapper>(42U);
    // With zero fingers the tapper is attached but not started, so the gap between the two
    // benchmarks is the work of the fingers and not of having the component.
    if (fingers > 0) {
        tapper.ManualStart(fingers, nullptr, vt::debug::DebugTapper::DefaultLogSize);
    }
    for (auto _ : state) {
        harness.Step();
    }
    // Read once after the loop, so it is the log's final size and not a rate per frame.
    state.counters["logged"] = static_cast<double>(tapper.LogItems().size());
}

void BM_FrameWithoutFingers(benchmark::State& state) {
    Frames(state, 0);
}
void BM_FrameWithEightFingers(benchmark::State& state) {
    Frames(state, 8);
}
BENCHMARK(BM_FrameWithoutFingers);
BENCHMARK(BM_FrameWithEightFingers);

}  // namespace

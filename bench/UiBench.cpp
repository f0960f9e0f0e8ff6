// A screen of 200 widgets, 2,000 characters of them Japanese text in 50 texts:
// laying it out and building the frame's draw list when nothing changed (the
// everyday frame, target under 500 µs) and after a language switch that gives
// every text new words (target under 3 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/MemorySource.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/RecordingRenderer.hpp"
#include "log/Log.hpp"
#include "tasks/FrameScheduler.hpp"
#include "ui/UiComponents.hpp"
#include "ui/UiSystem.hpp"
#include "ui/text/CodePoints.hpp"
#include "ui/text/NullFonts.hpp"
#include "ui/widgets/Text.hpp"

namespace {

using namespace vt;

// Together with the 50 texts of 40 characters, the 150 images make up the 200 widgets and 2,000
// characters the targets are set for; changing a count changes what the timings mean.
constexpr int Texts = 50;
constexpr int CharactersPerText = 40;
constexpr int Images = 150;

// Returns CharactersPerText characters read from a fixed sentence, starting at the seed and
// wrapping at its end, so neighbouring seeds give different texts of equal length. With seed 10
// the 48-character kana sentence yields characters 10 to 47, then 0 and 1. The seed must not be
// negative, as it is cast to an unsigned index.
std::string Words(int seed, bool japanese) {
    // Kept as UTF-32 so that an index picks a whole character; stepping through UTF-8 bytes would
    // cut kana apart.
    static const std::u32string kana = U"あさのかんぱんでかぜがふいている。ふねはしずかにすすみ、だれもがそらをみあげた「きょうもはれだ」";
    static const std::string latin = "The wind crossed the deck while everyone looked up at the sky. ";
    std::string out;
    if (japanese) {
        std::u32string text;
        for (int i = 0; i < CharactersPerText; ++i) {
            text.push_back(kana[static_cast<std::size_t>(seed + i) % kana.size()]);
        }
        return ui::EncodeUtf8(text);
    }
    for (int i = 0; i < CharactersPerText; ++i) {
        out.push_back(latin[static_cast<std::size_t>(seed + i) % latin.size()]);
    }
    return out;
}

// Builds the scene as text. Each widget's object opens with a comma, so the hud object has to come
// first. The words go in unescaped, which works because the kana sentence holds no ASCII quote or
// backslash.
std::string ScreenJson() {
    std::string json = R"({ "scene": "Daily", "objects": [
      { "id": "hud", "name": "Hud", "layer": "UI",
        "components": [ { "type": "Canvas" }, { "type": "CanvasScaler", "fields": { "reference": [1334, 750], "match": 1 } } ] })";
    // Images fill 15 columns by 10 rows: image 149 lands at 20 + 14 * 85 = 1210, 20 + 9 * 70 =
    // 650.
    for (int i = 0; i < Images; ++i) {
        json += R"(, { "id": "i)" + std::to_string(i) + R"(", "parent": "hud", "name": "Image)" + std::to_string(i) +
                R"(", "layer": "UI", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [)" +
                std::to_string(20 + (i % 15) * 85) + ", " + std::to_string(20 + (i / 15) * 70) +
                R"(], "sizeDelta": [80, 60] }, "components": [ { "type": "Image", "fields": { "type": "Sliced", "border": [8, 8, 8, 8] } } ] })";
    }
    // Texts fill 5 columns by 10 rows over the images. Text 49 starts at 1050, 658 and, with its
    // pivot at the corner, ends at 1300, 728, still inside the 1334 x 750 reference.
    for (int i = 0; i < Texts; ++i) {
        json += R"(, { "id": "t)" + std::to_string(i) + R"(", "parent": "hud", "name": "Text)" + std::to_string(i) +
                R"(", "layer": "UI", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [)" +
                std::to_string(10 + (i % 5) * 260) + ", " + std::to_string(10 + (i / 5) * 72) +
                R"(], "sizeDelta": [250, 70] }, "components": [ { "type": "Text", "fields": { "size": 22, "text": ")" +
                Words(i, true) + R"(" } } ] })";
    }
    json += "] }";
    return json;
}

struct Screen {
    tasks::ManualFrameScheduler scheduler;
    engine::MemorySource files;
    engine::ComponentRegistry registry;
    engine::RecordingRenderer renderer;
    ui::NullFonts fonts;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<ui::UiSystem> ui;
    // Raw pointers to components of the loaded scene, not owned here.
    std::vector<ui::Text*> texts;

    Screen() {
        log::SetConsoleEnabled(false);
        engine::RegisterEngineComponents(registry);
        ui::RegisterUiComponents(registry);
        engine = std::make_unique<engine::Engine>(scheduler, files, registry);
        engine->SetRenderer(&renderer);
        ui = std::make_unique<ui::UiSystem>(*engine, fonts);
        // The scene text must be in the source before LoadAdditive asks for it.
        files.Add("scenes/Daily.scene.json", ScreenJson());
        const auto operation = engine->Scenes().LoadAdditive("Daily", {});
        // Loading advances with the engine's frames, so a few are run until the operation reports
        // done.
        for (int i = 0; i < 5 && !operation->IsDone(); ++i) {
            engine->RunFrame(tasks::ManualFrameScheduler::DefaultFrame);
        }
        // The assignment replaces the list for each root; hud is the only object without a parent,
        // so its children give all the texts.
        for (const auto& root : operation->GetScene()->Roots()) {
            texts = root->GetInChildren<ui::Text>(false);
        }
        // Runs one more frame with the scene in place, ahead of the timed loops.
        engine->RunFrame(tasks::ManualFrameScheduler::DefaultFrame);
    }
    // The UI system was built on the engine and goes first; the scheduler, files, registry,
    // renderer and fonts outlive both.
    ~Screen() {
        ui.reset();
        engine.reset();
    }
};

void UiScreenUnchangedFrame(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        screen.engine->RunFrame(tasks::ManualFrameScheduler::DefaultFrame);
        benchmark::DoNotOptimize(screen.renderer.LastFrame().Size());
    }
    state.counters["commands"] = static_cast<double>(screen.renderer.LastFrame().Size());
}
BENCHMARK(UiScreenUnchangedFrame)->Unit(benchmark::kMicrosecond);

void UiScreenAfterLanguageSwitch(benchmark::State& state) {
    Screen screen;
    // Both word lists are made before the loop, so the timing leaves out building them. Seeds
    // shifted by 7 also make these words differ from those the scene was loaded with.
    const std::vector<std::string> japanese = [] {
        std::vector<std::string> words;
        for (int i = 0; i < Texts; ++i) {
            words.push_back(Words(i + 7, true));
        }
        return words;
    }();
    const std::vector<std::string> english = [] {
        std::vector<std::string> words;
        for (int i = 0; i < Texts; ++i) {
            words.push_back(Words(i, false));
        }
        return words;
    }();
    // The scene starts in Japanese, so the first pass must switch to English; from then on the
    // languages alternate and every pass gives each text new words.
    bool toJapanese = false;
    for (auto _ : state) {
        const auto& words = toJapanese ? japanese : english;
        for (std::size_t i = 0; i < screen.texts.size(); ++i) {
            screen.texts[i]->SetText(words[i % words.size()]);
        }
        toJapanese = !toJapanese;
        // The timed pass covers both the SetText calls and the frame that lays out and draws the
        // new words.
        screen.engine->RunFrame(tasks::ManualFrameScheduler::DefaultFrame);
        benchmark::DoNotOptimize(screen.renderer.LastFrame().Size());
    }
}
BENCHMARK(UiScreenAfterLanguageSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

// Defines the program's main, which runs the benchmarks registered by BENCHMARK in every file
// linked with it; a second main would fail to link.
BENCHMARK_MAIN();

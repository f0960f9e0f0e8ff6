#pragma once
// What every golden-image tool sets up before it shows a screen: SDL, the PNG
// codec, the assets in memory (a fixture folder and pictures drawn by the
// tool), the system fonts under the game's face keys, a window (or the
// software raster), and an engine with its UI and audio components. A tool
// registers its views, loads its scene, opens its screen and calls
// `RunFrames`; `--play` tools pump the window until it is closed.
//
// The golden tests run the tools under Xvfb with SDL's software renderer, so
// the pixels are stable from machine to machine.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "di/Context.hpp"
#include "engine/assets/MemorySource.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "sdl/ImageCodec.hpp"
#include "sdl/SdlFontCache.hpp"
#include "sdl/SdlFonts.hpp"
#include "sdl/SdlInput.hpp"
#include "sdl/SdlLibrary.hpp"
#include "sdl/SdlRenderer.hpp"
#include "tasks/FrameScheduler.hpp"
#include "ui/UiSystem.hpp"

namespace vt::shot {

std::string ReadFile(const std::filesystem::path& path);

// Every regular file under `folder`, keyed by its path relative to it.
void AddFolder(engine::MemorySource& files, const std::filesystem::path& folder);

class ShotStage {
public:
    // `tool` names the program in its messages; `files` must outlive the stage.
    // The screen is `width` x `height` pixels. Check `IsReady()` before
    // anything else.
    ShotStage(std::string tool, engine::MemorySource& files, bool software, const std::string& title,
              int width = sdl::SdlRenderer::ScreenWidth, int height = sdl::SdlRenderer::ScreenHeight);
    ~ShotStage();
    ShotStage(const ShotStage&) = delete;
    ShotStage& operator=(const ShotStage&) = delete;

    bool IsReady() const { return _ready; }
    bool IsSoftware() const { return _software; }

    engine::ComponentRegistry& Registry() { return _registry; }
    di::Context& Project() { return _project; }
    tasks::ManualFrameScheduler& Scheduler() { return _scheduler; }
    sdl::ImageCodec& Codec() { return _codec; }
    engine::MemorySource& Files() { return _files; }
    engine::Engine& Engine() { return *_engine; }
    ui::UiSystem& Ui() { return *_ui; }

    // Loads a scene additively and runs frames until it is in; null (with a
    // message) when it fails to load.
    engine::Scene* LoadScene(const std::string& name, int frameLimit = 10);

    // Runs `frames` frames of 16 ms. Only the last `shownFrames` are drawn
    // (drawing into a window on a virtual display is slow on a busy machine);
    // the last frame is captured. False when the window was closed.
    bool RunFrames(int frames, int shownFrames = 2);
    // Runs drawn frames with the window's pointers forwarded to the UI until
    // the window is closed (the tools' --play mode).
    void Play();

    // Writes the last capture as a PNG; false (with a message) when there is none.
    bool WriteCapture(const std::string& path);
    // A message on stderr under the tool's name.
    void Fail(const std::string& message) const;

private:
    void ForwardPointers();

    std::string _tool;
    engine::MemorySource& _files;
    bool _software;
    sdl::SdlLibrary _library;
    sdl::ImageCodec _codec;
    sdl::SdlFontCache _fontCache;
    sdl::SdlFonts _fonts;
    std::unique_ptr<sdl::SdlRenderer> _renderer;
    bool _ready = false;
    tasks::ManualFrameScheduler _scheduler;
    engine::ComponentRegistry _registry;
    di::Context _project{"Project"};
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<ui::UiSystem> _ui;
    sdl::SdlInput _input;
    std::optional<engine::Image> _capture;
};

}  // namespace vt::shot

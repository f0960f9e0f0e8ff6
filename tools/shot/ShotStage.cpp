/*
 * Drives the engine by hand, one fixed 16 ms step at a time, so a tool can load a scene, let it
 * settle and capture a frame without depending on the real clock. The constructor builds renderer,
 * engine and UI in that order and marks the stage ready only at the end. LoadScene runs frames
 * without attaching a renderer; RunFrames and Play attach it when something is to be shown.
 * RunFrames keeps the last frame's image, which WriteCapture later encodes, so it has to run
 * first.
 */
#include "ShotStage.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "audio/AudioComponents.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "ui/UiComponents.hpp"
#include "ui/events/EventSystem.hpp"

namespace vt::shot {

namespace {

constexpr auto Frame = std::chrono::milliseconds(16);
constexpr const char* LatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* JapaneseFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

}  // namespace

// Reads in binary mode so that fonts and pictures arrive byte for byte. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void AddFolder(engine::MemorySource& files, const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // generic_string writes the key with forward slashes on every platform, matching keys
            // such as "scenes/Common.scene.json".
            files.Add(std::filesystem::relative(entry.path(), folder).generic_string(), ReadFile(entry.path()));
        }
    }
}

// Both early returns leave _ready false and _engine and _ui null, which is why Engine() and Ui()
// may be used only after IsReady() has returned true.
ShotStage::ShotStage(std::string tool, engine::MemorySource& files, bool software, const std::string& title,
                     int width, int height)
    : _tool(std::move(tool)),
      _files(files),
      _software(software),
      _library(software ? sdl::SdlLibrary::Nothing : sdl::SdlLibrary::Video),
      _fontCache(&files),
      _fonts(_fontCache) {
    if (!_library.IsReady()) {
        Fail("SDL could not start: " + _library.Error());
        return;
    }
    // The game's face keys, and the UI's default stack before a boot replaces it.
    const std::string latin = ReadFile(LatinFont);
    const std::string japanese = ReadFile(JapaneseFont);
    for (const char* key : {"fonts/ui-latin", "fonts/dejavu", "fonts/fallback-latin"}) {
        _fontCache.AddFile(key, latin);
    }
    for (const char* key : {"fonts/ui-jp", "fonts/ipagothic", "fonts/fallback-jp"}) {
        _fontCache.AddFile(key, japanese);
    }
    const sdl::RenderSources sources{&files, _codec, _fontCache};
    _renderer = software ? sdl::SdlRenderer::OpenSoftware(sources, width, height)
                         : sdl::SdlRenderer::OpenWindow(title, sources, width, height);
    if (!_renderer) {
        Fail("no renderer could be opened");
        return;
    }
    engine::RegisterEngineComponents(_registry);
    ui::RegisterUiComponents(_registry);
    audio::RegisterAudioComponents(_registry);
    _engine = std::make_unique<engine::Engine>(_scheduler, files, _registry);
    // The same size the renderer was opened with, so layout and output agree.
    _engine->SetScreenSize(width, height);
    _ui = std::make_unique<ui::UiSystem>(*_engine, _fonts);
    _ui->SetFallbackFonts({"fonts/ui-latin", "fonts/ui-jp"});
    _engine->Scenes().SetProjectContext(&_project);
    _ready = true;
}

ShotStage::~ShotStage() {
    // The scenes' objects hold UI and engine state: they go first, the renderer last.
    _ui.reset();
    _engine.reset();
}

// With the default limit a load gets at most 10 frames, or 160 ms of engine time. Running out of
// frames and a load error end the same way: a message and null.
engine::Scene* ShotStage::LoadScene(const std::string& name, int frameLimit) {
    const auto load = _engine->Scenes().LoadAdditive(name);
    for (int i = 0; i < frameLimit && !load->IsDone(); ++i) {
        _engine->RunFrame(Frame);
    }
    if (!load->IsDone() || load->Error()) {
        Fail("the scene " + name + " did not load");
        return nullptr;
    }
    return load->GetScene().get();
}

bool ShotStage::RunFrames(int frames, int shownFrames) {
    tasks::Task<engine::Image> capture;
    for (int frame = 0; frame < frames; ++frame) {
        // With 60 frames and 2 shown, frames 58 and 59 are drawn. If shownFrames is at least as
        // large as frames, all of them are.
        const bool shown = frame >= frames - shownFrames;
        if (shown) {
            _engine->SetRenderer(_renderer.get());
        }
        // Software mode has no window to pump. Closing the window leaves before the last frame, so
        // an earlier capture stays as it was.
        if (!_software && shown) {
            if (!_input.Pump(_renderer->Window())) {
                return false;
            }
            ForwardPointers();
        }
        // Requested before the last frame runs, so that this frame can fulfil it.
        if (frame == frames - 1) {
            capture = _engine->Capture().CaptureScreenAsync();
        }
        _engine->RunFrame(Frame);
        if (shown) {
            _renderer->Present();
        }
    }
    // With zero frames no capture was requested and the task is not valid, hence the first test.
    if (capture.IsValid() && capture.IsCompleted()) {
        _capture = capture.Result();
    }
    return true;
}

// Returns at once in software mode, where no window could ever be closed to end the loop.
void ShotStage::Play() {
    if (_software) {
        return;
    }
    _engine->SetRenderer(_renderer.get());
    while (_input.Pump(_renderer->Window())) {
        ForwardPointers();
        _engine->RunFrame(Frame);
        _renderer->Present();
    }
}

bool ShotStage::WriteCapture(const std::string& path) {
    if (!_capture) {
        Fail("no screenshot was taken");
        return false;
    }
    const std::string png = _codec.EncodePng(*_capture);
    std::ofstream out(path, std::ios::binary);
    out << png;
    // Testing the stream after the write catches a file that did not open as well as a failed
    // write; an empty PNG means the encoding gave nothing.
    if (!out || png.empty()) {
        Fail("the screenshot could not be written to " + path);
        return false;
    }
    return true;
}

void ShotStage::Fail(const std::string& message) const {
    std::fprintf(stderr, "%s: %s\n", _tool.c_str(), message.c_str());
}

// Hands the UI what the last Pump collected. Callers run it between Pump and RunFrame, so input
// takes effect in the same frame.
void ShotStage::ForwardPointers() {
    for (const sdl::PointerEvent& pointer : _input.TakePointers()) {
        switch (pointer.phase) {
            case sdl::PointerEvent::Phase::Down: _ui->Events().PointerDown(pointer.pointerId, pointer.screen); break;
            case sdl::PointerEvent::Phase::Move: _ui->Events().PointerMove(pointer.pointerId, pointer.screen); break;
            case sdl::PointerEvent::Phase::Up: _ui->Events().PointerUp(pointer.pointerId, pointer.screen); break;
        }
    }
}

}  // namespace vt::shot

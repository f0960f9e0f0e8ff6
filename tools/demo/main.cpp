// vt-demo: the SDL back end end to end, in a real window.
//
//   vt-demo [--screenshot out.png] [--frames N] [--software]
//
// Opens the 1334 x 750 window (or, with --software, the software raster and no
// window), loads a fixture scene from memory (a camera, a ship sprite drawn here
// and a sound manager), plays a chime through the sound device on the first
// frame, lays a caption in English and Japanese over the picture, runs N frames
// (default 5) and captures the last one at its end-of-frame phase into a PNG.
// Prints "played audio/se/chime" when the sound started. Exit code 0 on success.
//
// Fonts come from the system packages (fonts-dejavu-core, fonts-ipafont-gothic)
// under the game's face keys. The golden test runs it under Xvfb with
// SDL_RENDER_DRIVER=software and SDL_AUDIODRIVER=dummy.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ShotArguments.hpp"
#include "audio/AudioComponents.hpp"
#include "audio/AudioSystem.hpp"
#include "audio/SoundManager.hpp"
#include "engine/assets/MemorySource.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "log/Log.hpp"
#include "sdl/ImageCodec.hpp"
#include "sdl/SdlFontCache.hpp"
#include "sdl/SdlInput.hpp"
#include "sdl/SdlLibrary.hpp"
#include "sdl/SdlMixerAudio.hpp"
#include "sdl/SdlRenderer.hpp"
#include "tasks/FrameScheduler.hpp"

namespace {

using namespace vt;

// Sprite keys carry no extension, while Run adds the files with ".png"; the object name "Sound" is
// what Run looks up to play the chime. Renaming any of these here means changing Run too.
constexpr const char* Scene = R"({"scene": "Demo", "objects": [
    {"id": "camera", "name": "Camera", "tag": "MainCamera", "components": [
        {"type": "Camera2D", "fields": {"clearColor": "#1E3C6E"}},
        {"type": "LetterboxCamera"}]},
    {"id": "sea", "name": "Sea", "position": [0, -2.5, 1], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "sprites/demo/sea", "size": [13.34, 2.5]}}]},
    {"id": "ship", "name": "Ship", "position": [0, -0.6, 0], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "sprites/demo/ship", "size": [4, 2], "sortingOrder": 1}}]},
    {"id": "sound", "name": "Sound", "components": [{"type": "SoundManager"}]}]})";

// Reads the whole file as bytes. A path that cannot be opened gives an empty string and no error,
// so a missing font package is not reported here.
std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Our own ship: a hull, a cabin and a mast, drawn pixel by pixel.
engine::Image ShipPicture() {
    // Every pixel starts at zero, so whatever no fill below touches keeps alpha 0 and the sea
    // shows through around the hull.
    engine::Image ship(64, 32, 0, 0, 0, 0);
    // Paints an opaque rectangle; x1 and y1 are excluded, so fill(30, 2, 32, 12, ...) covers
    // columns 30 and 31 and rows 2 to 11. Nothing is clipped: the corners must lie within the 64 x
    // 32 picture.
    const auto fill = [&](int x0, int y0, int x1, int y1, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                std::uint8_t* p = ship.At(x, y);
                p[0] = r;
                p[1] = g;
                p[2] = b;
                p[3] = 255;
            }
        }
    };
    // The hull loses one pixel on each side every two rows: row 20 has inset 0 and spans columns 4
    // to 59, row 31 has inset 5 and spans 9 to 54.
    for (int y = 20; y < 32; ++y) {
        const int inset = (y - 20) / 2;
        fill(4 + inset, y, 60 - inset, y + 1, 150, 60, 40);
    }
    // The cabin ends at row 19, right above the hull, and the mast at row 11, right above the
    // cabin. The last fill is the flag, which starts at the mast's right edge.
    fill(22, 12, 42, 20, 235, 230, 215);
    fill(30, 2, 32, 12, 90, 70, 60);
    fill(32, 3, 40, 8, 220, 60, 60);
    return ship;
}

// A 32 x 8 tile of waves. Only the three colour channels are written; alpha stays as the
// constructor leaves it.
engine::Image SeaPicture() {
    engine::Image sea(32, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 32; ++x) {
            std::uint8_t* p = sea.At(x, y);
            p[0] = 20;
            // Green steps through 80, 90 and 100 along the diagonals, and blue grows by row from
            // 140 to 196, so neither cast can overflow a byte.
            p[1] = static_cast<std::uint8_t>(80 + 10 * ((x + y) % 3));
            p[2] = static_cast<std::uint8_t>(140 + 8 * y);
        }
    }
    return sea;
}

// A short chime: a decaying 880 Hz tone, 16-bit stereo WAV.
std::string ChimeWav() {
    // Half a second: 22050 frames of 4 bytes (two channels of 16 bits), which makes 88200 bytes of
    // samples.
    const int frames = 44100 / 2;
    std::string wav;
    // WAV numbers are little-endian, so the low byte goes first whatever the host's order:
    // put(44100, 4) writes 44 AC 00 00 in hex.
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    wav += "RIFF";
    // The RIFF size counts what follows this field: 36 bytes of remaining header plus the samples,
    // 88236 here. A change to the header or to the length must keep this and the data size in
    // step.
    put(36 + frames * 4, 4);
    wav += "WAVEfmt ";
    // The format fields must keep this order and these widths: chunk size, PCM, two channels,
    // sample rate, bytes per second, bytes per frame, bits per sample.
    put(16, 4);
    put(1, 2);
    put(2, 2);
    put(44100, 4);
    put(44100 * 4, 4);
    put(4, 2);
    put(16, 2);
    wav += "data";
    put(static_cast<std::uint32_t>(frames * 4), 4);
    for (int i = 0; i < frames; ++i) {
        const double t = i / 44100.0;
        // The peak of 8000 stays well inside 16 bits. The envelope falls to about a twentieth by
        // the end (e to the -3), so the tone stops without a loud click. The same sample is then
        // written for left and right.
        const auto sample = static_cast<std::int16_t>(8000 * std::exp(-6 * t) * std::sin(2 * 3.14159265 * 880 * t));
        put(static_cast<std::uint16_t>(sample), 2);
        put(static_cast<std::uint16_t>(sample), 2);
    }
    return wav;
}

// Lays the caption over the engine's frame (the scene has no UI canvas).
class CaptionedRenderer final : public engine::IRenderer {
public:
    // Keeps a reference and owns nothing, so the inner renderer must outlive this one.
    explicit CaptionedRenderer(sdl::SdlRenderer& inner) : _inner(inner) {}
    void Draw(const engine::DrawList& frame) override {
        // The engine's list is const, so the captions go into a copy, after the scene's own
        // commands.
        engine::DrawList list = frame;
        const auto caption = [&](const char* text, float y, engine::Color color) {
            engine::DrawCommand command;
            command.kind = engine::DrawKind::Text;
            command.objectPath = "Demo/Caption";
            command.text = text;
            command.screenRect = {48, y, 900, 56};
            command.color = color;
            list.Add(std::move(command));
        };
        caption("Vantorel: one year aboard", 640, {1, 1, 1, 1});
        caption("ヴァントレル号の一年、はじまり。", 570, {1, 0.9F, 0.6F, 1});
        _inner.Draw(list);
    }
    engine::Image ReadPixels(engine::RectInt pixels) override { return _inner.ReadPixels(pixels); }
    // The list is passed on as it is: only frames that go through Draw get the caption.
    engine::Image RenderToImage(const engine::DrawList& list, int width, int height, engine::Color clear) override {
        return _inner.RenderToImage(list, width, height, clear);
    }

private:
    sdl::SdlRenderer& _inner;
};

// The order of the locals matters, since they are destroyed in reverse: SDL goes last, and the
// files, renderer and engine outlive what is built on them.
int Run(const std::string& screenshot, int frames, bool software) {
    // Software mode opens no window, so only the audio part of SDL is started.
    sdl::SdlLibrary library(software ? sdl::SdlLibrary::Audio : sdl::SdlLibrary::Video | sdl::SdlLibrary::Audio);
    if (!library.IsReady()) {
        std::fprintf(stderr, "vt-demo: SDL could not start: %s\n", library.Error().c_str());
        return 1;
    }
    sdl::ImageCodec codec;
    engine::MemorySource files;
    files.Add("scenes/Demo.scene.json", Scene);
    files.Add("sprites/demo/ship.png", codec.EncodePng(ShipPicture()));
    files.Add("sprites/demo/sea.png", codec.EncodePng(SeaPicture()));
    files.Add("audio/se/chime.wav", ChimeWav());
    // Play below finds the clip by this sheet's name and the sound's name, "SE" and "chime".
    files.Add("audio/SE.sounds.json",
              R"({"name": "SE", "output": "SE", "sounds": [{"name": "chime", "clips": ["audio/se/chime"]}]})");
    sdl::SdlFontCache fonts(&files);
    fonts.AddFile("fonts/ui-latin", ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    fonts.AddFile("fonts/ui-jp", ReadFile("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"));

    const sdl::RenderSources sources{&files, codec, fonts};
    auto renderer = software ? sdl::SdlRenderer::OpenSoftware(sources) : sdl::SdlRenderer::OpenWindow("Vantorel", sources);
    if (!renderer) {
        return 1;
    }
    CaptionedRenderer captioned(*renderer);

    tasks::ManualFrameScheduler scheduler;
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    audio::RegisterAudioComponents(registry);
    engine::Engine engine(scheduler, files, registry);
    engine.SetRenderer(&captioned);
    sdl::SdlMixerAudio device(files);
    audio::AudioSystem audio(engine, device);
    sdl::SdlInput input;

    // Loading advances with the engine's frames, so up to ten are run before it counts as failed.
    // They are not presented and do not count towards N.
    const auto load = engine.Scenes().LoadAdditive("Demo");
    for (int i = 0; i < 10 && !load->IsDone(); ++i) {
        engine.RunFrame(std::chrono::milliseconds(16));
    }
    if (!load->IsDone() || load->Error()) {
        std::fprintf(stderr, "vt-demo: the fixture scene did not load\n");
        return 1;
    }
    auto* manager = load->GetScene()->Find("Sound")->Get<audio::SoundManager>();
    // A chime that does not start only leaves the line unprinted; the run goes on and the exit
    // code stays the same.
    if (audio::SoundPlayer* player = manager->Play("SE", "chime"); player != nullptr && player->InUse()) {
        std::printf("played %s\n", player->Source()->ClipKey().c_str());
    }

    // Stays invalid until the last frame asks for a capture, which is how a window closed early is
    // noticed below.
    tasks::Task<engine::Image> capture;
    for (int frame = 0; frame < frames; ++frame) {
        if (!input.Pump(renderer->Window())) {
            break;
        }
        // The request must come before RunFrame, because that frame's end-of-frame phase fulfils
        // it. With N = 5 it is made at frame 4.
        if (frame == frames - 1) {
            capture = engine.Capture().CaptureScreenAsync();
        }
        // A fixed step instead of the real clock: five frames always advance the scene by 80 ms,
        // however slow the machine is.
        engine.RunFrame(std::chrono::milliseconds(16));
        renderer->Present();
    }
    if (!screenshot.empty()) {
        // Validity is tested first, as an unrequested capture has no state to ask about. Without
        // --screenshot an early close still exits with 0.
        if (!capture.IsValid() || !capture.IsCompleted()) {
            std::fprintf(stderr, "vt-demo: no screenshot was taken\n");
            return 1;
        }
        const std::string png = codec.EncodePng(capture.Result());
        std::ofstream out(screenshot, std::ios::binary);
        out << png;
        if (!out || png.empty()) {
            std::fprintf(stderr, "vt-demo: the screenshot could not be written to %s\n", screenshot.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const vt::shot::ShotArguments args(argc, argv, {"--screenshot", "--frames"}, {"--software"});
    if (!args.Ok()) {
        std::fprintf(stderr, "usage: vt-demo [--screenshot out.png] [--frames N] [--software]\n");
        return 2;
    }
    // atoi gives 0 for text that is no number, so "--frames abc" and "--frames -3" both run one
    // frame, and there is always a last frame to capture.
    return Run(args.Value("--screenshot"), std::max(1, std::atoi(args.Value("--frames", "5").c_str())),
               args.Has("--software"));
}

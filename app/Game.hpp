#pragma once
// The whole program: the project-wide context and the frame loop.
//
// Start() reads the service settings (VT_SETTINGS, else settings.json beside
// the data folder, with the environment's overrides), opens the data folder
// (VT_DATA_DIR first), opens a resizable 1334x750 window whose picture keeps
// its shape with black bars (or, headless, the software raster and no sound
// device), wires the content (the shipped files first, then the cached
// bundles), applies the stored language, binds the project-wide context and
// loads the Common scene, whose context starts the boot.
//
// Frame() runs one frame: the window's input into the UI (or, while the
// stand-in SDK shows an advert, into its panel drawn over the game), the engine's
// frame, the picture shown. Run() runs frames until the window is closed, the
// process is asked to stop or the frame limit is reached.
//
// Tests drive the game with a manual clock (ManualClock), stepping frames of
// a chosen length; the program runs on the real clock.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/GameOptions.hpp"
#include "engine/math/Math.hpp"
#include "settings/ServiceSettings.hpp"

namespace vt::di {
class Context;
}
namespace vt::engine {
class Engine;
class Scene;
}
namespace vt::tasks {
class FrameScheduler;
}
namespace vt::ui {
class UiSystem;
enum class PointerPhase;
enum class UiKey;
}
namespace vt::storage {
class IDataDirectory;
}
namespace vt::ads {
class LocalAdsSdk;
}

namespace vt::app {

enum class GameClock { Real, Manual };

class Game {
public:
    explicit Game(GameOptions options, GameClock clock = GameClock::Real,
                  settings::Environment environment = settings::ServiceSettings::ProcessEnvironment());
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // False (with the reason logged) when the window, the files or the Common
    // scene cannot be opened.
    bool Start();
    // One frame; with the manual clock, of `delta`. False once the window was
    // closed or a stop was asked for.
    bool Frame(std::chrono::milliseconds delta = std::chrono::milliseconds(16));
    // Frames until the end; the process's exit code.
    int Run();
    // Asks the loop to end after the current frame (a signal handler may call it).
    static void RequestStop();
    // A pointer as the window posts it (screen pixels, origin lower left): the
    // advert panel takes it while an advert is shown, else the UI does.
    void PostPointer(ui::PointerPhase phase, int pointerId, engine::Vector2 screen);
    // A key as the window posts it: the advert panel takes it while an advert
    // is shown (the back key closes the advert), else the UI does.
    void PostKey(ui::UiKey key);

    const settings::ServiceSettings& Settings() const;
    const storage::IDataDirectory& DataDirectory() const;
    engine::Engine& Engine();
    ui::UiSystem& Ui();
    di::Context& Project();
    tasks::FrameScheduler& Scheduler();
    // The stand-in advert SDK: its panel is the advert on the screen.
    ads::LocalAdsSdk& Ads();
    // The Common scene once loaded, else null.
    std::shared_ptr<engine::Scene> Common() const;
    std::int64_t FrameCount() const;
    // Whether the title screen has been shown since the start.
    bool TitleShown() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace vt::app

#pragma once
// The in-game debug console: a panel of tabs (options, bug report, log) over
// the game, opened by a key or a three-finger tap and closed by its own close
// button or by an option. It is available in debug builds, and in release
// builds only when the settings enable it; an unavailable console never opens.
//
// Closing either hides the panel (its tabs keep their state) or, with the
// unload-on-close setting, destroys it (the tabs are made afresh at the next
// opening). The console keeps the panel's state and tells its tabs when they
// are shown and hidden; drawing is ConsoleView's (Dear ImGui), so the logic
// runs and is tested without a window. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "console/IConsoleTab.hpp"

namespace vt::console {

struct ConsoleSettings {
    // Whether the console may open at all.
    bool available = false;
    // Whether closing destroys the panel rather than hiding it.
    bool unloadOnClose = false;

    // Available in debug builds; in release builds when `enabledInRelease`.
    static ConsoleSettings ForBuild(bool enabledInRelease, bool unloadOnClose);
};

// What opens the console.
enum class ConsoleKey { Toggle, Close };

class DebugConsole {
public:
    using TabFactory = std::function<std::unique_ptr<IConsoleTab>()>;
    static constexpr int OpeningFingers = 3;

    explicit DebugConsole(ConsoleSettings settings);
    ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    const ConsoleSettings& Settings() const { return _settings; }
    bool IsAvailable() const { return _settings.available; }

    // Tabs in panel order; a tab added while the panel exists comes with the
    // next panel.
    void AddTab(TabFactory factory);

    bool IsVisible() const { return _visible; }
    // Whether a panel exists (shown or hidden).
    bool HasPanel() const { return _panelMade; }

    // Shows the panel (making it when there is none), on the chosen tab.
    void Show();
    void Hide();
    void Destroy();
    // Closes as the settings say: destroys with unload-on-close, else hides.
    void Close();
    void Toggle();

    // The tabs of the panel now (empty without one); the chosen one's index.
    const std::vector<std::unique_ptr<IConsoleTab>>& Tabs() const { return _tabs; }
    std::size_t SelectedTab() const { return _selected; }
    void SelectTab(std::size_t index);
    // The tab of that title in the panel now, or null.
    IConsoleTab* FindTab(const std::string& title) const;

    // Counts the panels made: a new one has a new number.
    std::uint64_t PanelGeneration() const { return _generation; }
    // While the panel is drawn, a destroy (an option closing the panel) waits
    // for EndDrawing, so the tab being drawn is not freed under its own feet.
    void BeginDrawing() { _drawing = true; }
    void EndDrawing();

    // The opening gestures: the key toggles; three fingers down at once open.
    void KeyPressed(ConsoleKey key);
    void FingerDown(std::int64_t finger);
    void FingerUp(std::int64_t finger);

private:
    void MakePanel();
    IConsoleTab* Current() const;

    ConsoleSettings _settings;
    std::vector<TabFactory> _factories;
    std::vector<std::unique_ptr<IConsoleTab>> _tabs;
    std::vector<bool> _started;
    bool _panelMade = false;
    bool _drawing = false;
    bool _destroyPending = false;
    std::uint64_t _generation = 0;
    bool _visible = false;
    std::size_t _selected = 0;
    std::set<std::int64_t> _fingers;
};

}  // namespace vt::console

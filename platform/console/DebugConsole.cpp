/*
 * Keeps the panel's life cycle: tabs are made from factories when the panel is first shown, then
 * started, shown and hidden as visibility and selection change. Keys, fingers and the view all go
 * through Show, Close and SelectTab, which send the tab notifications. A destroy requested during
 * drawing hides the panel at once but frees the tabs in EndDrawing.
 */
#include "console/DebugConsole.hpp"

#include <utility>

namespace vt::console {

ConsoleSettings ConsoleSettings::ForBuild(bool enabledInRelease, bool unloadOnClose) {
#ifdef NDEBUG
    const bool available = enabledInRelease;
#else
    const bool available = true;
    // Marks the parameter as used, since this branch has no other need of it.
    static_cast<void>(enabledInRelease);
#endif
    return ConsoleSettings{available, unloadOnClose};
}

DebugConsole::DebugConsole(ConsoleSettings settings) : _settings(settings) {}

DebugConsole::~DebugConsole() {
    // The tabs hear that they are hidden before they go.
    Destroy();
}

void DebugConsole::AddTab(TabFactory factory) {
    _factories.push_back(std::move(factory));
}

void DebugConsole::MakePanel() {
    _tabs.clear();
    _started.clear();
    for (const TabFactory& factory : _factories) {
        // A factory may return null or a disabled tab; both are dropped. `_started` grows together
        // with `_tabs`, so one index serves both.
        if (std::unique_ptr<IConsoleTab> tab = factory(); tab != nullptr && tab->IsEnabled()) {
            _tabs.push_back(std::move(tab));
            _started.push_back(false);
        }
    }
    _panelMade = true;
    _selected = 0;
    ++_generation;
}

IConsoleTab* DebugConsole::Current() const {
    return _selected < _tabs.size() ? _tabs[_selected].get() : nullptr;
}

void DebugConsole::Show() {
    if (!_settings.available || _visible) {
        return;
    }
    _destroyPending = false;  // shown again in the same frame: the panel stays
    if (!_panelMade) {
        MakePanel();
    }
    _visible = true;
    if (IConsoleTab* tab = Current()) {
        if (!_started[_selected]) {
            _started[_selected] = true;
            tab->Start();
        }
        tab->Shown();
    }
}

void DebugConsole::Hide() {
    if (!_visible) {
        return;
    }
    // The flag drops before the tab is told, so a tab that calls Hide from its Hidden returns at
    // once instead of recursing.
    _visible = false;
    if (IConsoleTab* tab = Current()) {
        tab->Hidden();
    }
}

void DebugConsole::Destroy() {
    Hide();
    if (_drawing) {
        _destroyPending = true;
        return;
    }
    _tabs.clear();
    _started.clear();
    _panelMade = false;
    _selected = 0;
}

void DebugConsole::EndDrawing() {
    // This must be cleared first, or Destroy would postpone itself again. Its second run finds the
    // panel already hidden, so the tab does not get Hidden twice.
    _drawing = false;
    if (std::exchange(_destroyPending, false)) {
        Destroy();
    }
}

void DebugConsole::Close() {
    if (_settings.unloadOnClose) {
        Destroy();
    } else {
        Hide();
    }
}

void DebugConsole::Toggle() {
    if (_visible) {
        Close();
    } else {
        Show();
    }
}

void DebugConsole::SelectTab(std::size_t index) {
    if (index >= _tabs.size() || index == _selected) {
        return;
    }
    // On a hidden panel just the index is stored; Show will start and notify the tab.
    if (!_visible) {
        _selected = index;
        return;
    }
    // The old tab is told before `_selected` changes, because Current reads that index.
    if (IConsoleTab* old = Current()) {
        old->Hidden();
    }
    _selected = index;
    IConsoleTab* tab = Current();
    if (!_started[_selected]) {
        _started[_selected] = true;
        tab->Start();
    }
    tab->Shown();
}

IConsoleTab* DebugConsole::FindTab(const std::string& title) const {
    // With equal titles the first in panel order wins. The pointer is valid until the panel is
    // destroyed.
    for (const auto& tab : _tabs) {
        if (tab->Title() == title) {
            return tab.get();
        }
    }
    return nullptr;
}

void DebugConsole::KeyPressed(ConsoleKey key) {
    if (key == ConsoleKey::Toggle) {
        Toggle();
    } else {
        Close();
    }
}

void DebugConsole::FingerDown(std::int64_t finger) {
    _fingers.insert(finger);
    // Equality means that the third finger opens the console and a fourth does nothing more.
    // Lifting a finger never opens it, and a repeated id is counted once.
    if (static_cast<int>(_fingers.size()) == OpeningFingers) {
        Show();
    }
}

void DebugConsole::FingerUp(std::int64_t finger) {
    _fingers.erase(finger);
}

}  // namespace vt::console

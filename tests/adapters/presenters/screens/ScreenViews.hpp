#pragma once
// The everyday screens' view ports built over the headless engine's UI, as the
// game's views will be: windows that open and close with their animation,
// buttons tapped through the UI's event system, texts and pictures on real
// widgets. Objects are found by their path in a loaded scene.

#include <string>
#include <vector>

#include "adapters/presenters/calendar/ICalendarView.hpp"
#include "adapters/presenters/hud/ISideMenuView.hpp"
#include "adapters/presenters/title/ISettingView.hpp"
#include "adapters/presenters/tutorial/ITutorialView.hpp"
#include "engine/core/GameObject.hpp"
#include "support/engine/EngineHarness.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Text.hpp"

namespace vt::test {

// The component of type T on the object at `path`; fails the test when absent.
template <class T>
T& Widget(EngineHarness& harness, const std::string& path) {
    engine::GameObject* object = harness.Find(path);
    if (object == nullptr || object->Get<T>() == nullptr) {
        ADD_FAILURE() << "no such widget at " << path;
        throw std::runtime_error("missing widget " + path);
    }
    return *object->Get<T>();
}

// True when the window has finished opening, false when it has finished closing.
inline rx::Observable<bool> OpenStateOf(const ui::UiView& view) {
    return view.StateObservable()
        .Where([](ui::UiViewState state) {
            return state == ui::UiViewState::Visible || state == ui::UiViewState::NotVisible;
        })
        .Select([](ui::UiViewState state) { return state == ui::UiViewState::Visible; });
}

// The side menu: a sliding window with the five buttons and the header texts,
// the menu button that opens it and the time-skip button beside it.
class UiSideMenuView final : public ISideMenuView {
public:
    UiSideMenuView(EngineHarness& harness, const std::string& root)
        : _menu(Widget<ui::UiView>(harness, root + "/Menu")),
          _save(Widget<ui::Button>(harness, root + "/Menu/Save")),
          _load(Widget<ui::Button>(harness, root + "/Menu/Load")),
          _setting(Widget<ui::Button>(harness, root + "/Menu/Setting")),
          _event(Widget<ui::Button>(harness, root + "/Menu/Event")),
          _title(Widget<ui::Button>(harness, root + "/Menu/Title")),
          _name(Widget<ui::Text>(harness, root + "/Menu/PlayersName")),
          _titleText(Widget<ui::Text>(harness, root + "/Menu/PlayersTitle")),
          _menuButton(*harness.Find(root + "/MenuButton")),
          _skip(Widget<ui::Button>(harness, root + "/SkipButton")) {}

    rx::Observable<bool> IsOpenObservable() const override { return OpenStateOf(_menu); }
    rx::Observable<rx::Unit> OnClickSaveObservable() const override { return _save.OnClickObservable(); }
    rx::Observable<rx::Unit> OnClickLoadObservable() const override { return _load.OnClickObservable(); }
    rx::Observable<rx::Unit> OnClickSettingObservable() const override {
        return _setting.OnClickObservable();
    }
    rx::Observable<rx::Unit> OnClickEventObservable() const override { return _event.OnClickObservable(); }
    rx::Observable<rx::Unit> OnClickTitleObservable() const override { return _title.OnClickObservable(); }
    void Construct(const std::string& playersName, const std::string& title) override {
        _name.SetText(playersName);
        _titleText.SetText(title);
    }
    void HideButton(bool isPaused) override {
        _menuButton.SetActive(!isPaused);
        _skip.SetInteractable(!isPaused);
    }
    void HideOnlySkipButton(bool status) override { _skip.SetInteractable(!status); }

private:
    ui::UiView& _menu;
    ui::Button& _save;
    ui::Button& _load;
    ui::Button& _setting;
    ui::Button& _event;
    ui::Button& _title;
    ui::Text& _name;
    ui::Text& _titleText;
    engine::GameObject& _menuButton;
    ui::Button& _skip;
};

// A window that opens on ShowView and reports its state, for the calendar and
// the tutorial; what it was built with is recorded.
template <class Port>
class UiWindowView : public Port {
public:
    UiWindowView(EngineHarness& harness, const std::string& path)
        : _window(Widget<ui::UiView>(harness, path)) {}

    rx::Observable<bool> ShowingObservable() const override { return OpenStateOf(_window); }
    void ShowView() override { _window.Show(); }
    ui::UiView& Window() { return _window; }

private:
    ui::UiView& _window;
};

class UiCalendarView final : public UiWindowView<ICalendarView> {
public:
    using UiWindowView::UiWindowView;
    void Construct(const std::vector<MonthEvents>& eventMaps, std::int32_t month) override {
        Months = eventMaps;
        SelectedMonth = month;
    }
    std::vector<MonthEvents> Months;
    std::int32_t SelectedMonth = -1;
};

class UiTutorialView final : public UiWindowView<ITutorialView> {
public:
    using UiWindowView::UiWindowView;
    void Construct() override { ++ConstructCount; }
    int ConstructCount = 0;
};

}  // namespace vt::test

/*
 * Fills the view ports of the base scenes with objects that ignore what they are told, so
 * presenters can be built and driven without real components. Streams come from private subjects
 * that no method here publishes to: subscribing works, but no handler runs. Asynchronous calls
 * return without awaiting anything. The only value kept from outside is the character type of an
 * animation figure.
 */
#pragma once
// Stand-ins for what the Daily and Event scenes' components answer: the HUD,
// the side menu, the calendar, the tutorial, the atmosphere, the event camera
// and the text input. Each does nothing and answers at once; their streams
// never fire.

#include <cstdint>
#include <string>

#include "adapters/presenters/atmosphere/IAtmosphereView.hpp"
#include "adapters/presenters/calendar/ICalendarView.hpp"
#include "adapters/presenters/camera/IFollowingCameraView.hpp"
#include "adapters/presenters/event/IAnimationFigureView.hpp"
#include "adapters/presenters/event/IInputFieldView.hpp"
#include "adapters/presenters/hud/IClockView.hpp"
#include "adapters/presenters/hud/IHpView.hpp"
#include "adapters/presenters/hud/IInformationView.hpp"
#include "adapters/presenters/hud/IMonthDisplayView.hpp"
#include "adapters/presenters/hud/ISideMenuView.hpp"
#include "adapters/presenters/hud/IWeatherIconView.hpp"
#include "adapters/presenters/tutorial/ITutorialView.hpp"
#include "rx/Subject.hpp"

namespace vt::fakes {

class QuietAtmosphereView final : public IAtmosphereView {
public:
    void SetTime(float) override {}
};

class QuietCalendarView final : public ICalendarView {
public:
    // A presenter that acts on the calendar opening or closing gets no signal, not even after
    // ShowView.
    rx::Observable<bool> ShowingObservable() const override { return _showing.AsObservable(); }
    void Construct(const std::vector<MonthEvents>&, std::int32_t) override {}
    void ShowView() override {}

private:
    rx::Subject<bool> _showing;
};

class QuietClockView final : public IClockView {
public:
    void SetText(const std::string&) override {}
};

class QuietHpView final : public IHpView {
public:
    void SetHpBar(float) override {}
};

class QuietInformationView final : public IInformationView {
public:
    void Show() override {}
    void Hide() override {}
};

class QuietMonthDisplayView final : public IMonthDisplayView {
public:
    void SetText(const std::string&) override {}
};

class QuietWeatherIconView final : public IWeatherIconView {
public:
    void SetIcon(Weather) override {}
};

class QuietSideMenuView final : public ISideMenuView {
public:
    // ShowView-like state is not modelled here: no initial open or closed value is published, so a
    // subscriber must not count on one.
    rx::Observable<bool> IsOpenObservable() const override { return _open.AsObservable(); }
    rx::Observable<rx::Unit> OnClickSaveObservable() const override { return _click.AsObservable(); }
    rx::Observable<rx::Unit> OnClickLoadObservable() const override { return _click.AsObservable(); }
    rx::Observable<rx::Unit> OnClickSettingObservable() const override { return _click.AsObservable(); }
    rx::Observable<rx::Unit> OnClickEventObservable() const override { return _click.AsObservable(); }
    rx::Observable<rx::Unit> OnClickTitleObservable() const override { return _click.AsObservable(); }
    void Construct(const std::string&, const std::string&) override {}
    void HideButton(bool) override {}
    void HideOnlySkipButton(bool) override {}

private:
    rx::Subject<bool> _open;
    // One subject serves all five buttons, which is enough while nothing is published. A test that
    // needs a click needs a subject per button, since one value here would reach the save, load,
    // setting, event and title handlers together.
    rx::Subject<rx::Unit> _click;
};

class QuietTutorialView final : public ITutorialView {
public:
    rx::Observable<bool> ShowingObservable() const override { return _showing.AsObservable(); }
    void Construct() override {}
    void ShowView() override {}

private:
    rx::Subject<bool> _showing;
};

class QuietAnimationFigureView final : public IAnimationFigureView {
public:
    // The type is fixed for the object's life, so build one figure for each character a test needs
    // to tell apart.
    explicit QuietAnimationFigureView(CharacterEnum type) : _type(type) {}
    CharacterEnum Type() const override { return _type; }
    void ShotAnimation(AnimationType, float) override {}
    void ChangeAnimation(AnimationType, float, bool) override {}

private:
    CharacterEnum _type;
};

class QuietFollowingCameraView final : public IFollowingCameraView {
public:
    // The co_return is needed though there is no result: it makes the empty body a coroutine,
    // which is what produces the task to return.
    tasks::Task<> SetFollowTargetAsync(engine::Vector2, float) override { co_return; }
    // The transform is never read or moved, so a test can't tell from it that the camera was
    // reset.
    tasks::Task<> ReSetFollowTargetAsync(engine::Transform&, float) override { co_return; }
};

class QuietInputFieldView final : public IInputFieldView {
public:
    // The text stays empty whatever SetView was given, so a rule that reads the input sees an
    // empty string.
    std::string InputText() const override { return {}; }
    // Showing the field does not lead to a decision: a flow that waits for this click stays
    // waiting, although ShowAsync and HideAsync themselves have nothing to wait for.
    rx::Observable<rx::Unit> ClickDecisionButtonObservable() const override { return _click.AsObservable(); }
    tasks::Task<> ShowAsync() override { co_return; }
    tasks::Task<> HideAsync() override { co_return; }
    void SetView(std::string, std::string, std::int32_t) override {}

private:
    rx::Subject<rx::Unit> _click;
};

}  // namespace vt::fakes

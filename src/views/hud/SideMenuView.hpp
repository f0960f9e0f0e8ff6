#pragma once
// The side menu of free play: the player's name and title in its header, the
// five buttons (save, load, settings, event list, back to title) whose taps
// it publishes, the menu button that opens it and the time-skip button (whose
// taps its own controller handles). The menu's window reports its shown and
// hidden events through OnOpen and OnClose; the scene wires each button's
// click to its OnClick handler. The streams end when the menu is destroyed.

#include "adapters/presenters/hud/ISideMenuView.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"

namespace vt::ui {
class Button;
class Text;
}  // namespace vt::ui

namespace vt {

class SideMenuView final : public engine::Component, public ISideMenuView {
public:
    rx::Observable<bool> IsOpenObservable() const override { return _isOpenSubject.AsObservable(); }
    rx::Observable<rx::Unit> OnClickSaveObservable() const override { return _onClickSaveSubject.AsObservable(); }
    rx::Observable<rx::Unit> OnClickLoadObservable() const override { return _onClickLoadSubject.AsObservable(); }
    rx::Observable<rx::Unit> OnClickSettingObservable() const override {
        return _onClickSettingSubject.AsObservable();
    }
    rx::Observable<rx::Unit> OnClickEventObservable() const override { return _onClickEventSubject.AsObservable(); }
    rx::Observable<rx::Unit> OnClickTitleObservable() const override { return _onClickTitleSubject.AsObservable(); }

    void Construct(const std::string& playersName, const std::string& title) override;
    void HideButton(bool status) override;
    void HideOnlySkipButton(bool status) override;

    void OnOpen() { _isOpenSubject.OnNext(true); }
    void OnClose() { _isOpenSubject.OnNext(false); }
    void OnClickSave() { _onClickSaveSubject.OnNext(rx::Unit{}); }
    void OnClickLoad() { _onClickLoadSubject.OnNext(rx::Unit{}); }
    void OnClickSetting() { _onClickSettingSubject.OnNext(rx::Unit{}); }
    void OnClickEvent() { _onClickEventSubject.OnNext(rx::Unit{}); }
    void OnClickTitle() { _onClickTitleSubject.OnNext(rx::Unit{}); }

    static void Describe(engine::ComponentType<SideMenuView>& type);

protected:
    void OnDestroy() override;

private:
    engine::ComponentHandle<ui::Text> _playersNameText;
    engine::ComponentHandle<ui::Text> _titleText;
    engine::ComponentHandle<ui::Button> _button;
    engine::ComponentHandle<ui::Button> _timeSkipButton;
    rx::Subject<bool> _isOpenSubject;
    rx::Subject<rx::Unit> _onClickSaveSubject;
    rx::Subject<rx::Unit> _onClickLoadSubject;
    rx::Subject<rx::Unit> _onClickSettingSubject;
    rx::Subject<rx::Unit> _onClickEventSubject;
    rx::Subject<rx::Unit> _onClickTitleSubject;
};

}  // namespace vt

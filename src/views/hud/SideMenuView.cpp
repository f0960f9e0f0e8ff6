/*
 * Fills the menu's header, publishes its events through subjects and controls two buttons outside
 * the window. Scene events call the handlers named in Describe, and each handler pushes one value
 * into its subject. Missing texts or buttons are skipped one by one, so the rest still works.
 */
#include "views/hud/SideMenuView.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/widgets/Button.hpp"
#include "ui/widgets/Text.hpp"

namespace vt {

void SideMenuView::Construct(const std::string& playersName, const std::string& title) {
    if (ui::Text* name = _playersNameText.Get()) {
        name->SetText(playersName);
    }
    if (ui::Text* text = _titleText.Get()) {
        text->SetText(title);
    }
}

// True hides the menu button and blocks the skip button; false undoes both, even if
// HideOnlySkipButton(true) had blocked the skip button separately.
void SideMenuView::HideButton(bool status) {
    if (ui::Button* button = _button.Get()) {
        button->Owner().SetActive(!status);
    }
    HideOnlySkipButton(status);
}

void SideMenuView::HideOnlySkipButton(bool status) {
    // The skip button's object stays active and only stops reacting, unlike the menu button, which
    // is deactivated.
    if (ui::Button* skip = _timeSkipButton.Get()) {
        skip->SetInteractable(!status);
    }
}

void SideMenuView::OnDestroy() {
    _isOpenSubject.OnCompleted();
    _onClickSaveSubject.OnCompleted();
    _onClickLoadSubject.OnCompleted();
    _onClickSettingSubject.OnCompleted();
    _onClickEventSubject.OnCompleted();
    _onClickTitleSubject.OnCompleted();
}

void SideMenuView::Describe(engine::ComponentType<SideMenuView>& type) {
    // The handler strings must match the names used in the scene's event wiring.
    type.Exposes<ISideMenuView>()
        .Field("playersNameText", &SideMenuView::_playersNameText)
        .Field("titleText", &SideMenuView::_titleText)
        .Field("button", &SideMenuView::_button)
        .Field("timeSkipButton", &SideMenuView::_timeSkipButton)
        .Handler<&SideMenuView::OnOpen>("OnOpen")
        .Handler<&SideMenuView::OnClose>("OnClose")
        .Handler<&SideMenuView::OnClickSave>("OnClickSave")
        .Handler<&SideMenuView::OnClickLoad>("OnClickLoad")
        .Handler<&SideMenuView::OnClickSetting>("OnClickSetting")
        .Handler<&SideMenuView::OnClickEvent>("OnClickEvent")
        .Handler<&SideMenuView::OnClickTitle>("OnClickTitle");
}

}  // namespace vt

#pragma once
// The side menu of free play: the player's name and title, the five buttons
// (save, load, settings, event list, back to title), the menu button and the
// time-skip button.

#include <string>

#include "rx/Observable.hpp"
#include "rx/Unit.hpp"

namespace vt {

class ISideMenuView {
public:
    virtual ~ISideMenuView() = default;
    // True when the menu has opened, false when it has closed.
    virtual rx::Observable<bool> IsOpenObservable() const = 0;
    // One unit per tap on each button.
    virtual rx::Observable<rx::Unit> OnClickSaveObservable() const = 0;
    virtual rx::Observable<rx::Unit> OnClickLoadObservable() const = 0;
    virtual rx::Observable<rx::Unit> OnClickSettingObservable() const = 0;
    virtual rx::Observable<rx::Unit> OnClickEventObservable() const = 0;
    virtual rx::Observable<rx::Unit> OnClickTitleObservable() const = 0;
    // Shows the two texts in the menu's header.
    virtual void Construct(const std::string& playersName, const std::string& title) = 0;
    // While paused, the menu button is hidden and the time-skip button cannot
    // be tapped; otherwise both are usable.
    virtual void HideButton(bool isPaused) = 0;
    // While `status`, the time-skip button cannot be tapped.
    virtual void HideOnlySkipButton(bool status) = 0;
};

}  // namespace vt

#pragma once
// The side menu of free play: its buttons, its header and the paused state.

#include <string>

#include "rx/Observable.hpp"
#include "rx/Unit.hpp"

namespace vt {

class ISideMenuPresenter {
public:
    virtual ~ISideMenuPresenter() = default;
    // The side menu opened (true) or closed (false).
    virtual rx::Observable<bool> IsOpenObservable() const = 0;
    // The save, load, settings, event-list and title buttons.
    virtual rx::Observable<rx::Unit> SaveObservable() const = 0;
    virtual rx::Observable<rx::Unit> LoadObservable() const = 0;
    virtual rx::Observable<rx::Unit> SettingObservable() const = 0;
    virtual rx::Observable<rx::Unit> EventObservable() const = 0;
    virtual rx::Observable<rx::Unit> TitleObservable() const = 0;
    // Fills the menu header.
    virtual void Construct(const std::string& playersName, const std::string& title) = 0;
    // Shows the paused state.
    virtual void SetPause(bool isPaused) = 0;
    // Hides (true) the time-skip button.
    virtual void HideSkipButton(bool hide) = 0;
};

}  // namespace vt

#pragma once
// The side menu of free play. It relays the menu's open state and its five
// button taps to the daily menu rules, fills the header with the player's name
// and title, and takes the buttons away while play is paused.
//
// Bound once in the Daily scene. It relays only between Initialize and
// Dispose: a tap before the scene's container has initialised, or after the
// scene began to unload, reaches no rule. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "adapters/presenters/hud/ISideMenuView.hpp"
#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"
#include "rx/Subject.hpp"
#include "usecases/ports/presenters/ISideMenuPresenter.hpp"

namespace vt {

class SideMenuPresenter final : public ISideMenuPresenter,
                                public di::IInitializable,
                                public di::IDisposable {
public:
    // What the header shows when the player has no name yet, or no title.
    static constexpr std::string_view UnknownName = "？？？";
    static constexpr std::string_view UnknownTitle = "＊＊＊＊＊＊＊＊＊";

    explicit SideMenuPresenter(std::shared_ptr<ISideMenuView> sideMenuView);

    rx::Observable<bool> IsOpenObservable() const override { return _isOpenSubject.AsObservable(); }
    rx::Observable<rx::Unit> SaveObservable() const override { return _saveSubject.AsObservable(); }
    rx::Observable<rx::Unit> LoadObservable() const override { return _loadSubject.AsObservable(); }
    rx::Observable<rx::Unit> SettingObservable() const override {
        return _settingSubject.AsObservable();
    }
    rx::Observable<rx::Unit> EventObservable() const override { return _eventSubject.AsObservable(); }
    rx::Observable<rx::Unit> TitleObservable() const override { return _titleSubject.AsObservable(); }

    void Construct(const std::string& playersName, const std::string& title) override;
    void SetPause(bool isPaused) override { _sideMenuView->HideButton(isPaused); }
    void HideSkipButton(bool hide) override { _sideMenuView->HideOnlySkipButton(hide); }

    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }

private:
    std::shared_ptr<ISideMenuView> _sideMenuView;
    rx::Subject<bool> _isOpenSubject;
    rx::Subject<rx::Unit> _saveSubject;
    rx::Subject<rx::Unit> _loadSubject;
    rx::Subject<rx::Unit> _settingSubject;
    rx::Subject<rx::Unit> _eventSubject;
    rx::Subject<rx::Unit> _titleSubject;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt

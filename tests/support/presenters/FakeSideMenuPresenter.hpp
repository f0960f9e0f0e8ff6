/*
 * Signals run out through subjects and commands run in through call logs, with no link between the
 * two. A recorded SetPause or Construct publishes nothing, so a test that needs an open menu or a
 * button press has to publish it itself.
 */
#pragma once
// A recording fake of the side menu: the test presses its buttons by
// publishing.

#include <string>

#include "rx/Subject.hpp"
#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/ISideMenuPresenter.hpp"

namespace vt::fakes {

class FakeSideMenuPresenter final : public ISideMenuPresenter {
public:
    rx::Subject<bool> IsOpenSubject;
    rx::Subject<rx::Unit> SaveSubject;
    rx::Subject<rx::Unit> LoadSubject;
    rx::Subject<rx::Unit> SettingSubject;
    rx::Subject<rx::Unit> EventSubject;
    rx::Subject<rx::Unit> TitleSubject;
    CallLog<std::string, std::string> ConstructCalls;
    CallLog<bool> SetPauseCalls;
    CallLog<bool> HideSkipButtonCalls;

    // The port gives its callers the observable side only; publishing goes through the public
    // subject.
    rx::Observable<bool> IsOpenObservable() const override { return IsOpenSubject.AsObservable(); }
    rx::Observable<rx::Unit> SaveObservable() const override { return SaveSubject.AsObservable(); }
    rx::Observable<rx::Unit> LoadObservable() const override { return LoadSubject.AsObservable(); }
    rx::Observable<rx::Unit> SettingObservable() const override {
        return SettingSubject.AsObservable();
    }
    rx::Observable<rx::Unit> EventObservable() const override {
        return EventSubject.AsObservable();
    }
    rx::Observable<rx::Unit> TitleObservable() const override {
        return TitleSubject.AsObservable();
    }
    // The log takes the player's name first and the title second. Both are strings, so a test that
    // compares them in the wrong order still compiles.
    void Construct(const std::string& playersName, const std::string& title) override {
        ConstructCalls.Record(playersName, title);
    }
    void SetPause(bool isPaused) override { SetPauseCalls.Record(isPaused); }
    void HideSkipButton(bool hide) override { HideSkipButtonCalls.Record(hide); }
};

}  // namespace vt::fakes

/*
 * Each observable is backed by its own subject, and there is no call log because the port methods
 * overridden here only hand out streams. No signal leads to another: touching a prop names no
 * conversation partner, and a character that was started is stopped only when the test publishes
 * that too.
 */
#pragma once
// A fake of the room's tappable things: the test taps by publishing.

#include "rx/Subject.hpp"
#include "usecases/ports/presenters/ITriggerPresenter.hpp"

namespace vt::fakes {

class FakeTriggerPresenter final : public ITriggerPresenter {
public:
    rx::Subject<SceneName> NextSceneSubject;
    rx::Subject<PropKey> TouchedPropSubject;
    // This subject and the two for starting and stopping carry the same CharacterEnum type, so the
    // compiler does not catch a publish on the wrong one.
    rx::Subject<CharacterEnum> ConversationPartnerSubject;
    rx::Subject<rx::Unit> ClickedNoticeIconSubject;
    rx::Subject<CharacterEnum> CharacterStartSubject;
    rx::Subject<CharacterEnum> CharacterStopSubject;

    rx::Observable<SceneName> NextSceneObservable() const override {
        return NextSceneSubject.AsObservable();
    }
    rx::Observable<PropKey> TouchedPropObservable() const override {
        return TouchedPropSubject.AsObservable();
    }
    rx::Observable<CharacterEnum> ConversationPartnerObservable() const override {
        return ConversationPartnerSubject.AsObservable();
    }
    rx::Observable<rx::Unit> ClickedNoticeIconObservable() const override {
        return ClickedNoticeIconSubject.AsObservable();
    }
    rx::Observable<CharacterEnum> CharacterStartObservable() const override {
        return CharacterStartSubject.AsObservable();
    }
    rx::Observable<CharacterEnum> CharacterStopObservable() const override {
        return CharacterStopSubject.AsObservable();
    }
};

}  // namespace vt::fakes

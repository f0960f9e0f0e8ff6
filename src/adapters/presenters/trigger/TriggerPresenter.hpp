#pragma once
// The room's tappable things gathered for the daily rules: the doors', props'
// and characters' taps and the taps on any notice icon, each kind merged into
// one stream over the whole room.
//
// Building the presenter initialises every trigger (doors, then props, then
// characters), and each trigger attaches to its icon then, before anyone can
// subscribe to the notice-click stream. So one tap on an icon first yields the
// trigger's own item (the room behind a door, a prop, a character) and only
// then the notice click: the rules take a door tap before the pause that the
// notice click starts. A failing trigger fails the construction.
//
// Built with the rules of a room in free play; it lives until the `Daily`
// scene is unloaded with the room.

#include <memory>
#include <vector>

#include "usecases/ports/presenters/ITriggerPresenter.hpp"

namespace vt {

class INoticeIconView;
class ITriggerCharacterView;
class ITriggerDoorView;
class ITriggerPropView;

class TriggerPresenter final : public ITriggerPresenter {
public:
    TriggerPresenter(
        const std::vector<std::shared_ptr<ITriggerDoorView>>& triggerDoorViews,
        const std::vector<std::shared_ptr<ITriggerPropView>>& triggerPropViews,
        const std::vector<std::shared_ptr<ITriggerCharacterView>>& triggerCharacterViews,
        const std::vector<std::shared_ptr<INoticeIconView>>& noticeIconViews);

    rx::Observable<SceneName> NextSceneObservable() const override { return _nextScene; }
    rx::Observable<PropKey> TouchedPropObservable() const override { return _touchedProp; }
    rx::Observable<CharacterEnum> ConversationPartnerObservable() const override {
        return _conversationPartner;
    }
    rx::Observable<rx::Unit> ClickedNoticeIconObservable() const override {
        return _clickedNoticeIcon;
    }
    rx::Observable<CharacterEnum> CharacterStartObservable() const override {
        return _characterStart;
    }
    rx::Observable<CharacterEnum> CharacterStopObservable() const override {
        return _characterStop;
    }

private:
    rx::Observable<SceneName> _nextScene;
    rx::Observable<PropKey> _touchedProp;
    rx::Observable<CharacterEnum> _conversationPartner;
    rx::Observable<rx::Unit> _clickedNoticeIcon;
    rx::Observable<CharacterEnum> _characterStart;
    rx::Observable<CharacterEnum> _characterStop;
};

}  // namespace vt

#pragma once
// The room's tappable things: doors, props, characters and their notice icons.

#include "domain/Enumerations.hpp"
#include "domain/PropKey.hpp"
#include "rx/Observable.hpp"
#include "rx/Unit.hpp"

namespace vt {

class ITriggerPresenter {
public:
    virtual ~ITriggerPresenter() = default;
    // The room behind a tapped door (`Common` = no room).
    virtual rx::Observable<SceneName> NextSceneObservable() const = 0;
    // The prop the player tapped.
    virtual rx::Observable<PropKey> TouchedPropObservable() const = 0;
    // The character whose notice icon was tapped.
    virtual rx::Observable<CharacterEnum> ConversationPartnerObservable() const = 0;
    // A tap on any notice icon.
    virtual rx::Observable<rx::Unit> ClickedNoticeIconObservable() const = 0;
    // Not subscribed by the rules.
    virtual rx::Observable<CharacterEnum> CharacterStartObservable() const = 0;
    virtual rx::Observable<CharacterEnum> CharacterStopObservable() const = 0;
};

}  // namespace vt

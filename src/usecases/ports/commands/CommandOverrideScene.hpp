#pragma once
// The one holder of "OverrideScene", shared for the whole run by the scenario
// command and the override rules.

#include "rx/Subject.hpp"
#include "usecases/ports/commands/ICommandOverrideScene.hpp"

namespace vt {

class CommandOverrideScene : public ICommandOverrideScene {
public:
    rx::Observable<CharacterEnum> OverrideSceneObservable() const override {
        return _overrideSceneSubject.AsObservable();
    }
    vt::SceneName OverrideScene() const override { return _overrideScene; }
    OverrideSceneExpired ExpiredLimit() const override { return _expiredLimit; }

    // The command: stores the room and the expiry, then publishes the character.
    void Override(CharacterEnum character, vt::SceneName scene, OverrideSceneExpired expiredLimit);

private:
    rx::Subject<CharacterEnum> _overrideSceneSubject;
    vt::SceneName _overrideScene = vt::SceneName::Scenario;
    OverrideSceneExpired _expiredLimit = OverrideSceneExpired::EndOfEvent;
};

}  // namespace vt

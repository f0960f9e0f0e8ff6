/*
 * Announces a forced room by publishing only the character.
 */
#include "usecases/ports/commands/CommandOverrideScene.hpp"

namespace vt {

void CommandOverrideScene::Override(CharacterEnum character, vt::SceneName scene,
                                    OverrideSceneExpired expiredLimit) {
    _overrideScene = scene;
    _expiredLimit = expiredLimit;
    // Goes last: the item carries no room or expiry, so subscribers read them from the getters.
    _overrideSceneSubject.OnNext(character);
}

}  // namespace vt

#pragma once
// The room camera of the event stage, which the scenario points at people and
// a load puts back where it was saved.

#include "domain/Enumerations.hpp"
#include "engine/Math.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IFieldCameraPresenter {
public:
    virtual ~IFieldCameraPresenter() = default;
    // The camera glides to follow the character over `time` seconds (0 = at
    // once); answers the camera position reached.
    virtual tasks::Task<engine::Vector2> ChangeTargetAsync(CharacterEnum targetCharacter,
                                                           float time) = 0;
    // Places the camera at a saved position.
    virtual void SetCameraPosition(engine::Vector2 position) = 0;
};

}  // namespace vt

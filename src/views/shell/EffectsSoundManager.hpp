#pragma once
// Names, in the Scenario scene, the sound manager that plays the effects, so
// that the installer can hand it to the effect player (a plain class, not a
// component of its own). Bound in the scene file by its own type:
//   { "type": "EffectsSoundManager", "bind": ["EffectsSoundManager"],
//     "fields": { "soundManager": "#effects/SoundManager" } }

#include "audio/SoundManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt {

class EffectsSoundManager final : public engine::Component {
public:
    engine::ComponentHandle<audio::SoundManager> SoundManager() const { return _soundManager; }

    static void Describe(engine::ComponentType<EffectsSoundManager>& type) {
        type.Exposes<EffectsSoundManager>().Field("soundManager", &EffectsSoundManager::_soundManager);
    }

private:
    engine::ComponentHandle<audio::SoundManager> _soundManager;
};

}  // namespace vt

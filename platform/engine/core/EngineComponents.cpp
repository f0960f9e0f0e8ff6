/*
 * Fills the registry it is handed with the engine's own component types, pairing each C++ class,
 * given as a template argument, with the text name given as the call's argument. It keeps no state
 * of its own and only makes registrations.
 */
#include "engine/core/EngineComponents.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/anim/ClipPlayer.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/VantorelObjectC.hpp"
#include "engine/nav/NavAgent2D.hpp"
#include "engine/nav/NavMesh2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Camera2D.hpp"
#include "engine/render/ColorFade.hpp"
#include "engine/render/FollowCamera2D.hpp"
#include "engine/render/LetterboxCamera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/PostProcessVolume.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace vt::engine {

// Class and name are written separately, so the compiler does not check that they agree. Renaming
// a class here leaves its text name as it was, and changing a text name affects whatever looks the
// type up by it.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Camera2D>("Camera2D");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<ColorFade>("ColorFade");
    registry.Register<LetterboxCamera>("LetterboxCamera");
    registry.Register<FollowCamera2D>("FollowCamera2D");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<PostProcessVolume>("PostProcessVolume");
    registry.Register<Collider2D>("Collider2D");
    registry.Register<NavMesh2D>("NavMesh2D");
    registry.Register<NavAgent2D>("NavAgent2D");
    registry.Register<Animator>("Animator");
    registry.Register<ClipPlayer>("ClipPlayer");
    registry.Register<VantorelObjectC>("VantorelObjectC");
}

}  // namespace vt::engine

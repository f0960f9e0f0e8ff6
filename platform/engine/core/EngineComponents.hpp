#pragma once
// Registers the engine's own component types under the names scene files use:
// Camera2D, SpriteRenderer, ColorFade, LetterboxCamera, FollowCamera2D,
// ParticleSystem, PostProcessVolume, Collider2D, NavMesh2D, NavAgent2D, Animator, ClipPlayer, VantorelObjectC.

namespace vt::engine {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace vt::engine

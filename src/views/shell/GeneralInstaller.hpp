#pragma once
// The project-wide installer: what every scene shares for the whole run. It
// binds the world-state entities (clock, weather, HP, relationship, story,
// chat, the player's and the seven characters' positions, the player's name,
// the scene and transit bookkeeping), the sixteen holders through which the
// scenario's commands reach the rules, and the signal bus with the pause
// protocol routed to every pausable of the project context.
//
// Entities bound here are never replaced: a load copies the slot's state into
// them (IReloadable), so every subscription made against them stays valid.
//
// The bindings, in order:
//   InitialPositionData (the room-entry table);
//   ChatEntity (also IPausable, disposable), HpEntity (disposable, IReloadable),
//   PlayerInformationEntity ("_______"), PlayerPositionEntity (at the opening
//   position in the player's room facing front; IPausable, IReloadable,
//   disposable), RelationshipEntity, SceneEntity, StoryEntity, TimeEntity
//   (initialisable, IPausable, IReloadable), TransitEntity (over this context's
//   scene loader), WeatherEntity;
//   the seven CharacterPositionEntity, Daikoku to Jurojin (IPausable,
//   IReloadable): ResolveAll<CharacterPositionEntity>() answers them in that
//   order, the list the placing and moving rules take;
//   the sixteen command holders, each by its class and its command port;
//   the signal bus, with PauseSignal and ResumeSignal declared and routed to
//   Pause and Resume of every IPausable of this context, in binding order.
//
// The JSON forms need no step here: each type's form is found at compile time
// (data/json/JsonForms.hpp), in the order the game relies on (the records'
// own forms, collections, built-in types, enumerations by name, vectors), so
// it is in force before the first file is read.
//
// The context must also hold, bound by the caller before this installer runs,
// the engine's scene list as ISceneManager (the transit lists and unloads
// scenes through it).

#include <vector>

#include "di/Installer.hpp"
#include "domain/InitialPositionData.hpp"
#include "rx/Subscription.hpp"

namespace vt::engine {
class SceneManager;
}
namespace vt::tasks {
class FrameScheduler;
}

namespace vt {

class GeneralInstaller final : public di::IInstaller {
public:
    GeneralInstaller(engine::SceneManager& scenes, tasks::FrameScheduler& scheduler,
                     InitialPositionData initialPositionData);

    void InstallBindings(di::Context& context) override;

private:
    engine::SceneManager& _scenes;
    tasks::FrameScheduler& _scheduler;
    InitialPositionData _initialPositionData;
};

}  // namespace vt

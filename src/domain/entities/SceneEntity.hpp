#pragma once
// Which room and which base scene (`Daily` for free roaming, `Event` while a
// story event runs) the rules consider current. The audio rules follow the base
// scene; the room is read by the rules that need it and changes silently.
//
// The loaded scenes are looked at only at construction, so a scene entity made
// at boot, while only the first scene is loaded, holds `Common` until a rule
// sets the room. One shared instance lives for the whole run. Main thread only.

#include <array>
#include <memory>
#include <vector>

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"

namespace vt {

class ISceneManager;

class SceneEntity final {
public:
    // The eight rooms.
    static constexpr std::array<SceneName, 8> FieldSceneNames = {
        SceneName::Corridor, SceneName::Deck,      SceneName::PlayersRoom, SceneName::StoreRoom,
        SceneName::Archive,  SceneName::Cafeteria, SceneName::Cockpit,     SceneName::Basement};

    // The room is the first loaded scene, in load order, that is a room;
    // `Common` when none is. The base scene is `Daily`.
    explicit SceneEntity(std::shared_ptr<const ISceneManager> scenes);
    SceneEntity(const SceneEntity&) = delete;
    SceneEntity& operator=(const SceneEntity&) = delete;

    SceneName FieldScene() const { return _fieldScene; }
    SceneName BaseScene() const { return _baseScene; }
    // Every base scene set, also when it equals the current one.
    rx::Observable<SceneName> BaseSceneObservable() const {
        return _baseSceneSubject.AsObservable();
    }

    // Publishes nothing.
    void ChangeFieldScene(SceneName sceneName) { _fieldScene = sceneName; }
    // Only `Event` and `Daily` are base scenes; any other value is ignored.
    void ChangeBaseScene(SceneName sceneName);
    // The loaded scenes by load index; std::invalid_argument when a scene's name
    // is no `SceneName` member.
    std::vector<SceneName> GetCurrentScenes() const;

private:
    std::shared_ptr<const ISceneManager> _scenes;
    SceneName _fieldScene = SceneName::Common;
    SceneName _baseScene = SceneName::Daily;
    rx::Subject<SceneName> _baseSceneSubject;
};

}  // namespace vt

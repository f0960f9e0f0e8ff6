/*
 * Finds the starting room among the loaded scenes, announces base scene changes and lists the
 * loaded scenes as enum values. The constructor and GetCurrentScenes walk the same scene manager
 * but differ on names they don't know: the first passes over them, the second throws.
 */
#include "domain/entities/SceneEntity.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "domain/ISceneManager.hpp"

namespace vt {

SceneEntity::SceneEntity(std::shared_ptr<const ISceneManager> scenes) : _scenes(std::move(scenes)) {
    if (!_scenes) {
        throw std::invalid_argument("The scene entity needs the list of loaded scenes");
    }
    for (int index = 0; index < _scenes->SceneCount(); ++index) {
        const std::shared_ptr<IScene> scene = _scenes->GetSceneAt(index);
        // A missing scene is skipped, so the search goes on to the next index.
        if (!scene) {
            continue;
        }
        const auto room = EnumFromName<SceneName>(scene->Name());
        if (room && std::find(FieldSceneNames.begin(), FieldSceneNames.end(), *room) !=
                        FieldSceneNames.end()) {
            _fieldScene = *room;
            break;
        }
    }
}

void SceneEntity::ChangeBaseScene(SceneName sceneName) {
    if (sceneName != SceneName::Event && sceneName != SceneName::Daily) {
        return;
    }
    // Stored before publishing, so a subscriber that reads BaseScene() already gets the new value.
    _baseScene = sceneName;
    _baseSceneSubject.OnNext(sceneName);
}

std::vector<SceneName> SceneEntity::GetCurrentScenes() const {
    std::vector<SceneName> names;
    for (int index = 0; index < _scenes->SceneCount(); ++index) {
        const std::shared_ptr<IScene> scene = _scenes->GetSceneAt(index);
        const std::string name = scene ? scene->Name() : std::string();
        const auto member = EnumFromName<SceneName>(name);
        if (!member) {
            throw std::invalid_argument(
                fmt::format("Loaded scene {} \"{}\" is no known scene", index, name));
        }
        names.push_back(*member);
    }
    return names;
}

}  // namespace vt

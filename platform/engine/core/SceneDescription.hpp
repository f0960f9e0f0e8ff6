#pragma once
// A scene file as read, before anything is built: the scene's name, installer
// and parent contexts, and its objects as a flat list in hierarchy order
// (siblings in file order). A template (rows, cells, buttons made at run time)
// is the same list of objects without the scene members.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Layer.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Math.hpp"

namespace vt::engine {

struct ComponentDescription {
    std::string type;
    std::vector<std::string> bind;
    nlohmann::json fields = nlohmann::json::object();
    bool enabled = true;
};

struct ObjectDescription {
    std::string id;      // for "#id" references; may be empty
    std::string name;
    std::string parent;  // the parent's id; empty for a root
    Layer layer = Layer::Default;
    std::string tag = "Untagged";
    bool active = true;
    Vector3 position{};
    Vector3 rotation{};
    Vector3 scale{1, 1, 1};
    RectData rect;
    std::vector<ComponentDescription> components;

    // How warnings name the object: its id, else its name.
    const std::string& Label() const { return id.empty() ? name : id; }
};

struct SceneTemplate {
    std::string file;  // for warnings
    std::vector<ObjectDescription> objects;
};

struct SceneDescription {
    std::string scene;
    std::string installer;  // empty: none
    std::vector<std::string> resolvesFrom;
    SceneTemplate body;
    nlohmann::json messages = nlohmann::json::object();
};

}  // namespace vt::engine

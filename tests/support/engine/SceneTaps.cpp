/*
 * Turns a slash-separated path into a live object, taps it through the UI's event system, and
 * prints the active object tree as text. TapObject looks its target up with FindObject, raycasts
 * at the middle of its screen rectangle, and sends the press through TapAt when the front hit
 * belongs to the target. Nothing is kept between calls.
 */
#include "support/engine/SceneTaps.hpp"

#include <functional>
#include <sstream>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "ui/UiSystem.hpp"
#include "ui/events/EventSystem.hpp"
#include "ui/widgets/Text.hpp"

namespace vt::test {

std::string DescribeActive(engine::Engine& engine, const std::string& scene) {
    std::string lines;
    const std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& object) {
        // An inactive object ends the walk here, so its whole subtree is left out of the listing.
        if (!object.ActiveInHierarchy()) {
            return;
        }
        lines += object.Path();
        if (const ui::Text* text = object.Get<ui::Text>(); text != nullptr && !text->GetText().empty()) {
            const std::string& shown = text->GetText();
            // A text of 81 bytes is cut to its first 77 plus three dots, 80 in all; one of exactly
            // 80 is printed whole.
            lines += " \"" + (shown.size() > 80 ? shown.substr(0, 77) + "..." : shown) + "\"";
        }
        lines += "\n";
        for (const auto& child : object.Children()) {
            visit(*child);
        }
    };
    for (const auto& loaded : engine.Scenes().Scenes()) {
        if (!scene.empty() && loaded->Name() != scene) {
            continue;
        }
        for (const auto& root : loaded->Roots()) {
            visit(*root);
        }
    }
    return lines;
}

void TapAt(ui::UiSystem& ui, engine::Vector2 point, int pointerId) {
    ui.Events().PointerDown(pointerId, point);
    ui.Events().PointerUp(pointerId, point);
}

::testing::AssertionResult TapObject(ui::UiSystem& ui, const std::string& path, int pointerId) {
    engine::GameObject* target = FindObject(ui.GetEngine(), path);
    if (target == nullptr) {
        return ::testing::AssertionFailure() << "no live object at '" << path << "'";
    }
    const engine::RectF rect = target->GetTransform().Rect().screenRect;
    if (rect.width <= 0 || rect.height <= 0) {
        return ::testing::AssertionFailure() << "'" << path << "' has no laid-out rectangle";
    }
    const engine::Vector2 middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
    const std::vector<ui::RaycastHit> hits = ui.Events().RaycastAll(middle);
    engine::GameObject* front = hits.empty() ? nullptr : hits.front().Object();
    bool inside = false;
    // Climbs from the front hit towards its root, so a hit on a button's label counts as a hit on
    // the button. With no hit the loop does not run and the tap fails.
    for (engine::GameObject* up = front; up != nullptr; up = up->Parent()) {
        inside = inside || up == target;
    }
    if (!inside) {
        return ::testing::AssertionFailure()
               << "tapping '" << path << "' hits " << (front != nullptr ? "'" + front->Path() + "'" : "nothing")
               << " first";
    }
    TapAt(ui, middle, pointerId);
    return ::testing::AssertionSuccess();
}

engine::GameObject* FindObject(engine::Engine& engine, const std::string& path) {
    std::vector<std::string> names;
    std::stringstream stream(path);
    for (std::string name; std::getline(stream, name, '/');) {
        names.push_back(name);
    }
    // A scene name alone finds nothing: "Daily" gives one name, while "Daily/Hud/Menu" gives a
    // scene, a root and one child.
    if (names.size() < 2) {
        return nullptr;
    }
    for (const auto& scene : engine.Scenes().Scenes()) {
        if (scene->Name() != names[0]) {
            continue;
        }
        for (const auto& root : scene->Roots()) {
            if (root->Name() != names[1]) {
                continue;
            }
            engine::GameObject* object = root.get();
            // Names 0 and 1 are already matched by the scene and the root; a missing child ends
            // the descent with null.
            for (std::size_t i = 2; object != nullptr && i < names.size(); ++i) {
                object = object->FindChild(names[i]);
            }
            // A failed descent or a dead object does not end the search, since another root or
            // scene may have the same name.
            if (object != nullptr && object->IsAlive()) {
                return object;
            }
        }
    }
    return nullptr;
}

}  // namespace vt::test

#pragma once
// What the screens' tests share: the scene and template files of a fixture
// folder (tests/views/<screen>/fixtures) served from memory at their paths
// under the folder, stand-in picture files for keys the headless renderer only
// names, and the live children of an object.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "support/engine/EngineHarness.hpp"

namespace vt::test {

inline void AddFixtureFiles(EngineHarness& harness, const std::string& screen) {
    const std::filesystem::path root = std::filesystem::path(VT_VIEWS_TEST_DIR) / screen / "fixtures";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        harness.AddFile(std::filesystem::relative(entry.path(), root).generic_string(), text.str());
    }
}

// Headless, a picture is only its key: an empty file stands for it.
inline void AddPictures(EngineHarness& harness, std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) {
        harness.AddFile(key + ".png", "");
    }
}

inline std::vector<engine::GameObject*> LiveChildren(const engine::GameObject& object) {
    std::vector<engine::GameObject*> live;
    for (const auto& child : object.Children()) {
        if (child->IsAlive()) {
            live.push_back(child.get());
        }
    }
    return live;
}

}  // namespace vt::test

// Check 8, the scenes: the fragments assemble without a fault, and every built
// scene's objects have unique ids and parents defined before them.
#include "contentcheck/ContentFiles.hpp"
#include "contentcheck/ContentSet.hpp"
#include "contentcheck/ContentBuild.hpp"
#include "contentcheck/SceneAssembly.hpp"

namespace vt::contentcheck {

void CheckScenes(const ContentSet& set, Faults& faults) {
    for (const auto& scene : FragmentedScenes(set.options.source)) {
        AssembleScene(set.options.source / "scenes" / scene, faults);
    }
    for (const auto& file : set.buildFiles) {
        if (!file.starts_with("scenes/") || !file.ends_with(".scene.json") || IsSceneFragment(file)) {
            continue;
        }
        // An assembled scene's faults were named by their fragments above.
        const std::string name = file.substr(7, file.size() - 7 - 11);
        if (std::filesystem::is_directory(set.options.source / "scenes" / name)) {
            continue;
        }
        if (const auto document = set.Json(file, faults)) {
            CheckSceneObjects(*document, file, *set.Text(file), faults);
        }
    }
}

}  // namespace vt::contentcheck

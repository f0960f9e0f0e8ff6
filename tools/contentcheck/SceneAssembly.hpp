#pragma once
// Scenes written by several hands: `scenes/<Name>/NN-<area>.scene.json` are the
// fragments of scene <Name>, each an ordinary scene file. The assembled scene
// takes the header (scene, installer, resolvesFrom, messages) of the
// `00-base` fragment and the objects of every fragment in file-name order, so
// a later fragment may hang its objects under the base's canvases and cameras.
//
// What the engine would quietly mend is a fault here: an object id used twice
// across the fragments (a `#id` reference would find only one of them), a
// parent that is not defined before its child (the child would become a
// root), a header outside `00-base`, a fragment naming another scene.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "contentcheck/Faults.hpp"

namespace vt::contentcheck {

// The scene folder's fragments assembled into one scene document. `folder` is
// the fragment folder (…/scenes/<Name>); the faults name each fragment by
// `label` + "/" + its file name (`label` defaults to "scenes/<Name>"). A
// fragment that cannot be read is a fault and left out.
nlohmann::ordered_json AssembleScene(const std::filesystem::path& folder, Faults& faults,
                                     const std::string& label = "");

// The fragment folders under `<content>/scenes`, by scene name, in name order.
std::vector<std::string> FragmentedScenes(const std::filesystem::path& content);

// The object list of one scene document: ids unique, each parent defined
// before its child. `file` and `text` (the document's own text, for line
// numbers; may be empty) name the faults.
void CheckSceneObjects(const nlohmann::ordered_json& document, const std::string& file,
                       const std::string& text, Faults& faults);

// The assembled scene as written to the build: one member a line where that
// keeps objects readable, ending with a line break.
std::string SceneText(const nlohmann::ordered_json& document);

}  // namespace vt::contentcheck

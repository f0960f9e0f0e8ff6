/*
 * Joins the fragments of a scene folder into one document and checks the object lists of scenes.
 * AssembleScene runs through the folder's files, takes the header members from the base fragment
 * and passes the objects through AddObjects, which asks an ObjectLedger about ids and parents and
 * appends the objects to the result. One ledger serves the whole folder, so the order of the files
 * decides which parents are known. CheckSceneObjects runs the same rules over a single document
 * without collecting anything. Faults are reported along the way and do not end the work.
 */
#include "contentcheck/SceneAssembly.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <system_error>

#include "contentcheck/ContentFiles.hpp"

namespace vt::contentcheck {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view FragmentSuffix = ".scene.json";
constexpr std::string_view BaseFragment = "00-base.scene.json";
// "scene" is not among them, because any fragment may carry it and the assembled value comes from
// the folder's name.
constexpr const char* HeaderMembers[] = {"installer", "resolvesFrom", "messages"};

// The ids met so far in one scene, and where: an id may be defined once, and a
// parent must already be defined when its child comes.
class ObjectLedger {
public:
    // The parent is looked up before the object's own id is recorded, so an object that names
    // itself as its parent is a fault too.
    void Add(const Json& object, const std::string& file, const std::string& text, Faults& faults) {
        const std::string id = TextOf(object, "id");
        const std::string parent = TextOf(object, "parent");
        // An object without an id is reported under its name, so the fault can still be found in
        // the text.
        const std::string label = id.empty() ? TextOf(object, "name") : id;
        if (!parent.empty() && !_defined.contains(parent)) {
            faults.Add(file, LineOf(text, "\"" + label + "\""),
                       fmt::format("{}: parent '{}' is not an object defined before it", label, parent));
        }
        // Nothing to record: an object without an id cannot be named as a parent.
        if (id.empty()) {
            return;
        }
        if (const auto found = _defined.find(id); found != _defined.end()) {
            faults.Add(file, LineOf(text, "\"" + id + "\""),
                       fmt::format("object id '{}' is already used in {}", id, found->second));
            // The first definition stays, so a third use of the id is again reported against the
            // file that had it first.
            return;
        }
        _defined.emplace(id, file);
    }

private:
    std::map<std::string, std::string> _defined;  // id -> the file defining it
};

// Feeds the document's objects to the ledger; a malformed list is a fault.
void AddObjects(const Json& document, const std::string& file, const std::string& text,
                ObjectLedger& ledger, Faults& faults, Json* into) {
    const Json& objects = Member(document, "objects");
    // A document without objects is no fault; a list of another type is one.
    if (objects.is_null()) {
        return;
    }
    if (!objects.is_array()) {
        faults.Add(file, LineOf(text, "\"objects\""), "'objects' must be a list");
        return;
    }
    for (const auto& object : objects) {
        if (!object.is_object()) {
            faults.Add(file, LineOf(text, "\"objects\""), "an object must be a JSON object");
            continue;
        }
        ledger.Add(object, file, text, faults);
        // An object with a bad parent or a repeated id is still appended: the ledger reports and
        // does not filter. A null `into` means the caller wants the checks alone.
        if (into != nullptr) {
            into->push_back(object);
        }
    }
}

}  // namespace

std::vector<std::string> FragmentedScenes(const fs::path& content) {
    std::vector<std::string> scenes;
    std::error_code error;
    // With the error code, a missing or unreadable folder gives an empty list here instead of an
    // exception.
    if (!fs::is_directory(content / "scenes", error)) {
        return scenes;
    }
    for (const auto& entry : fs::directory_iterator(content / "scenes", error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && !name.empty() && name[0] != '.') {
            scenes.push_back(name);
        }
    }
    // A directory iterator promises no order, so the names are sorted to give the same list on any
    // machine.
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

Json AssembleScene(const fs::path& folder, Faults& faults, const std::string& label) {
    // The last part of the path is the scene's name, so `folder` must not end in a slash:
    // filename() would then be empty.
    const std::string scene = folder.filename().string();
    const std::string prefix = label.empty() ? "scenes/" + scene : label;
    Json assembled = {{"scene", scene}};
    Json objects = Json::array();
    // Lives across all fragments; one per fragment would miss ids repeated between files and
    // refuse parents from an earlier one.
    ObjectLedger ledger;
    bool sawBase = false;
    for (const auto& name : ListFiles(folder)) {
        const std::string file = prefix + "/" + name;
        // A slash means a file in a subfolder, which is refused even when its ending is right.
        if (name.find('/') != std::string::npos || !name.ends_with(FragmentSuffix)) {
            faults.Add(file, 0, "a scene folder holds only NN-<area>.scene.json fragments");
            continue;
        }
        const auto text = ReadFileText(folder / name);
        Json fragment;
        try {
            fragment = Json::parse(text.value_or(""));
        } catch (const Json::parse_error& error) {
            faults.Add(file, 0, std::string("not JSON: ") + error.what());
            continue;
        }
        if (!fragment.is_object()) {
            faults.Add(file, 0, "a fragment must be a JSON object");
            continue;
        }
        const std::string named = TextOf(fragment, "scene");
        // A fragment may leave the name out. One that names another scene is reported, yet its
        // objects are still taken.
        if (!named.empty() && named != scene) {
            faults.Add(file, LineOf(*text, "\"scene\""),
                       fmt::format("names scene '{}' but is a fragment of '{}'", named, scene));
        }
        const bool base = name == BaseFragment;
        // Set only once the base has been read as an object, so a base that does not parse brings
        // the "missing" fault below as well as its own.
        sawBase = sawBase || base;
        for (const char* member : HeaderMembers) {
            if (!fragment.contains(member)) {
                continue;
            }
            if (base) {
                // Copied in the order of HeaderMembers, which the ordered JSON keeps, so the
                // output does not depend on how the base fragment orders its header.
                assembled[member] = fragment[member];
            } else {
                faults.Add(file, LineOf(*text, fmt::format("\"{}\"", member)),
                           fmt::format("'{}' belongs in {} only", member, BaseFragment));
            }
        }
        AddObjects(fragment, file, *text, ledger, faults, &objects);
    }
    if (!sawBase) {
        faults.Add(prefix + "/" + std::string(BaseFragment), 0,
                   "missing: the scene's installer and the contexts it resolves from are written there");
    }
    // Added last, so the header members stand before the objects in the written file.
    assembled["objects"] = std::move(objects);
    return assembled;
}

void CheckSceneObjects(const Json& document, const std::string& file, const std::string& text,
                       Faults& faults) {
    ObjectLedger ledger;
    AddObjects(document, file, text, ledger, faults, nullptr);
}

std::string SceneText(const Json& document) {
    // The 1 is the indent: each nested level moves in by one space.
    return document.dump(1) + "\n";
}

}  // namespace vt::contentcheck

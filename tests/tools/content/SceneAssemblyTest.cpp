// Scenes written in fragments: the assembly keeps the base's header and every
// fragment's objects in file-name order, and names what the engine would only
// mend at load time (a second object with an id, a parent not yet defined).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "contentcheck/ContentBuild.hpp"
#include "contentcheck/ContentFiles.hpp"
#include "contentcheck/SceneAssembly.hpp"
#include "engine/core/SceneFileReader.hpp"
#include "log/Log.hpp"

namespace vt::contentcheck {
namespace {

namespace fs = std::filesystem;

// A folder for one test, deleted with the object. The process id keeps test processes running side
// by side apart, and the counter keeps two folders of one process apart.
class TemporaryFolder {
public:
    TemporaryFolder() {
        static int counter = 0;
        _root = fs::temp_directory_path() /
                ("vt-scene-assembly-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids come round again, so a run that was killed may have left a folder of this
        // name. Clearing it first keeps its old fragments out of the scene under test.
        fs::remove_all(_root);
        fs::create_directories(_root);
    }
    ~TemporaryFolder() { fs::remove_all(_root); }
    const fs::path& Root() const { return _root; }

    // The path is relative to the root and may name folders that do not exist yet: the tests write
    // "Common/..." without making Common first and leave that to WriteFileText.
    void Write(const std::string& file, const std::string& text) const { WriteFileText(_root / file, text); }

private:
    fs::path _root;
};

// The sound base of nearly every case here. Its ids matter to other texts: "screens" is the parent
// that Title hangs from, and "audio" is the id the first broken case uses a second time.
const std::string Base = R"({"scene": "Common", "installer": "CommonInstaller", "resolvesFrom": [],
 "objects": [{"id": "screens", "name": "Screens", "layer": "UI"}, {"id": "audio", "name": "Audio"}]})";
// One parent comes from another fragment ("screens") and one from the object just before
// ("title.root"), so both ways of finding a parent are covered.
const std::string Title = R"({"scene": "Common", "objects": [
 {"id": "title.root", "parent": "screens", "name": "Title"},
 {"id": "title.start", "parent": "title.root", "name": "Start"}]})";

// Keeps the order of the array, which is what the tests compare. An object without an id gives ""
// and so still shows up in the list.
std::vector<std::string> IdsOf(const nlohmann::ordered_json& scene) {
    std::vector<std::string> ids;
    for (const auto& object : scene["objects"]) {
        ids.push_back(object.value("id", ""));
    }
    return ids;
}

TEST(SceneAssembly, TakesTheBaseHeaderAndEveryFragmentsObjectsInNameOrder) {
    TemporaryFolder folder;
    // Written out of order on purpose: the file names decide.
    folder.Write("Common/30-save.scene.json",
                 R"({"scene": "Common", "objects": [{"id": "save.root", "parent": "title.root"}]})");
    folder.Write("Common/20-title.scene.json", Title);
    folder.Write("Common/00-base.scene.json", Base);
    Faults faults;
    // The folder's name is also the scene's name: a fragment that names another scene is a fault,
    // as a broken case below shows.
    const auto scene = AssembleScene(folder.Root() / "Common", faults);
    EXPECT_TRUE(faults.Empty()) << faults.Report();
    EXPECT_EQ(scene["scene"], "Common");
    EXPECT_EQ(scene["installer"], "CommonInstaller");
    // The base's empty list must come through as an empty list and not be dropped from the header.
    EXPECT_EQ(scene["resolvesFrom"], nlohmann::ordered_json::array());
    // Files 00, 20 and 30 give two, two and one objects in that order, although they were written
    // as 30, 20, 00.
    EXPECT_EQ(IdsOf(scene), (std::vector<std::string>{"screens", "audio", "title.root", "title.start", "save.root"}));

    // The engine reads the assembled scene as one file, without a warning, and
    // keeps the hierarchy the fragments meant.
    log::Capture capture;
    const auto description = engine::SceneFileReader::ReadScene(SceneText(scene), "scenes/Common.scene.json");
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(description.installer, "CommonInstaller");
    // Stops the test here if the count is wrong, because the next line reads index 3, which is
    // "title.start" after "screens", "audio" and "title.root".
    ASSERT_EQ(description.body.objects.size(), 5U);
    EXPECT_EQ(description.body.objects[3].parent, "title.root");
}

struct BrokenCase {
    const char* what;
    // The map is sorted by file name, so the fragments are written in that order. An empty text
    // means that the file is to be missing, and the base can be taken away that way.
    std::map<std::string, std::string> fragments;  // file name -> text, beside a sound base
    const char* expected;                          // a part of one fault's `file:line: message`
};

TEST(SceneAssembly, NamesEveryFaultOfTheFragments) {
    // The number after a file name is the line of the fault. A fragment written on one line gives
    // 1, 'resolvesFrom' after a line break gives 2, and a fault of the whole file, such as a
    // missing base or text that is no JSON, gives 0.
    const BrokenCase cases[] = {
        {"an id used by two fragments",
         {{"20-title.scene.json", R"({"objects": [{"id": "audio", "name": "TitleMusic"}]})"}},
         "scenes/Common/20-title.scene.json:1: object id 'audio' is already used in scenes/Common/00-base.scene.json"},
        {"an id used twice in one fragment",
         {{"20-title.scene.json", R"({"objects": [{"id": "t"}, {"id": "t"}]})"}},
         "object id 't' is already used in scenes/Common/20-title.scene.json"},
        {"a parent nobody defines",
         {{"20-title.scene.json", R"({"objects": [{"id": "t", "parent": "canvas"}]})"}},
         "20-title.scene.json:1: t: parent 'canvas' is not an object defined before it"},
        {"a parent defined only by a later fragment",
         {{"20-title.scene.json", R"({"objects": [{"id": "t", "parent": "save.root"}]})"},
          {"30-save.scene.json", R"({"objects": [{"id": "save.root"}]})"}},
         "t: parent 'save.root' is not an object defined before it"},
        {"a second installer",
         {{"20-title.scene.json", R"({"installer": "TitleInstaller", "objects": []})"}},
         "20-title.scene.json:1: 'installer' belongs in 00-base.scene.json only"},
        {"contexts named outside the base",
         {{"20-title.scene.json", "{\n\"resolvesFrom\": [\"Scenario\"]}"}},
         "20-title.scene.json:2: 'resolvesFrom' belongs in 00-base.scene.json only"},
        {"a fragment of another scene",
         {{"20-title.scene.json", R"({"scene": "Daily", "objects": []})"}},
         "names scene 'Daily' but is a fragment of 'Common'"},
        {"a fragment that is no JSON",
         {{"20-title.scene.json", R"({"objects": [})"}},
         "20-title.scene.json:0: not JSON"},
        {"objects that are no list",
         {{"20-title.scene.json", R"({"objects": {"id": "t"}})"}},
         "'objects' must be a list"},
        {"a file that is no fragment",
         {{"notes.txt", "the title goes here"}},
         "scenes/Common/notes.txt:0: a scene folder holds only NN-<area>.scene.json fragments"},
        {"no base fragment",
         {{"00-base.scene.json", ""}},
         "scenes/Common/00-base.scene.json:0: missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        folder.Write("Common/00-base.scene.json", Base);
        for (const auto& [name, text] : c.fragments) {
            if (text.empty()) {
                // Only the case without a base comes here: it deletes the base that was written
                // just before the loop.
                fs::remove(folder.Root() / "Common" / name);
            } else {
                folder.Write("Common/" + name, text);
            }
        }
        Faults faults;
        AssembleScene(folder.Root() / "Common", faults);
        // Looks for the expected text anywhere in the report, so a case may raise further faults
        // without failing. The assembled scene itself is not looked at.
        EXPECT_NE(faults.Report().find(c.expected), std::string::npos) << faults.Report();
    }
}

TEST(SceneAssembly, TheBuildWritesEachFragmentedSceneAndCopiesNoFragment) {
    TemporaryFolder folder;
    folder.Write("src/scenes/Common/00-base.scene.json", Base);
    folder.Write("src/scenes/Common/20-title.scene.json", Title);
    // A scene written as one whole file must still reach the build beside the assembled one.
    folder.Write("src/scenes/Scenario.scene.json", R"({"scene": "Scenario", "objects": []})");
    BuildOptions options{folder.Root() / "src", folder.Root() / "build", {}, false};
    BuildContent(options);

    const auto built = ReadFileText(folder.Root() / "build/scenes/Common.scene.json");
    ASSERT_TRUE(built);
    Faults faults;
    // The built file must equal a direct assembly of the same folder, so the build may neither add
    // to the text nor format it differently.
    EXPECT_EQ(*built, SceneText(AssembleScene(folder.Root() / "src/scenes/Common", faults)));
    EXPECT_TRUE(fs::exists(folder.Root() / "build/scenes/Scenario.scene.json"));
    EXPECT_FALSE(fs::exists(folder.Root() / "build/scenes/Common"));

    // One scene written both ways is refused, not silently overwritten.
    folder.Write("src/scenes/Common.scene.json", R"({"scene": "Common", "objects": []})");
    // Both sources would end up as build/scenes/Common.scene.json. The output of the first build
    // is still there, so the refusal has to come from comparing the sources.
    const Faults twice = BuildContent(options);
    EXPECT_NE(twice.Report().find("scenes/Common.scene.json:0: written both whole and in fragments"),
              std::string::npos)
        << twice.Report();
}

}  // namespace
}  // namespace vt::contentcheck

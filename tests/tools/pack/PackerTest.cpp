/*
 * Packs a small content tree in a temporary folder and checks where each file goes, which keys and
 * kinds the catalog gives, that equal input gives equal bytes, and which input is refused. A test
 * builds a PackWorld, which writes the pack rules and sample files, and may then change the
 * source. Run packs into a real output folder, while Refusal only checks and hands back the
 * error's text. FilesIn turns an output folder into a map, so that two packs can be compared
 * whole.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/ZipBundle.hpp"
#include "pack/Packer.hpp"
#include "storage/Files.hpp"
#include "storage/TemporaryDataDirectory.hpp"

namespace vt::pack {
namespace {

namespace fs = std::filesystem;

// An entry ending in "/" takes what lies under that folder, and a full path takes one file. The
// rules overlap on purpose: scenes/Common.scene.json is local but also lies under the "scenes/" of
// the stage bundle, and the tests expect local to win.
constexpr const char* PackJson =
    R"({"options":{"retryCount":2,"timeout":120,"redirectLimit":0},
        "local":["scenes/Common.scene.json","text/"],"exclude":["tables/"],
        "bundles":[{"name":"stage","include":["scenes/","data/"],"labels":["default"]},
                   {"name":"art","include":["sprites/"],"labels":["default"]},
                   {"name":"scenario","include":["scenario/"],"labels":["default"]}]})";

// Makes the missing folders first, as an ofstream does not. Binary mode keeps "\n" as one byte on
// every platform, and an existing file is replaced, which is how a test changes a source.
void WriteText(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct PackWorld {
    storage::TemporaryDataDirectory directory;
    // Must stay below directory: members are initialised in the order of declaration, and this one
    // asks directory for its path.
    fs::path source = directory.Path() / "build";

    PackWorld() {
        WriteText(source / "pack.json", PackJson);
        WriteText(source / "scenes/Common.scene.json", R"({"name":"Common"})");
        WriteText(source / "scenes/Daily.scene.json", R"({"name":"Daily"})");
        WriteText(source / "data/MonthSpritesData.json", R"({"monthSpriteList":[]})");
        // These bytes are no real picture. The packer takes them all the same, and the expected
        // kind follows from the .png ending.
        WriteText(source / "sprites/rooms/deck.png", "\x89PNG fake");
        WriteText(source / "scenario/01-prologue.tsv", "label\tprologue\n");
        WriteText(source / "text/Localize.csv", "Key,ja,en\n");
        WriteText(source / "tables/EndingInfo.json", "[]");
    }

    PackResult Run(const fs::path& out) {
        PackOptions options;
        options.content = source;
        options.out = out;
        return Pack(options);
    }
    // The refusal of a pack, or "" when it packed.
    std::string Refusal() {
        // Only a PackError counts as a refusal. Another exception leaves this method and fails the
        // test instead of passing for a refusal text.
        try {
            PackOptions options;
            options.content = source;
            // A check needs no output folder, so out stays unset here.
            options.check = true;
            Pack(options);
        } catch (const PackError& error) {
            return error.what();
        }
        return "";
    }
};

// The keys are paths relative to the folder with forward slashes, so output folders with different
// names can be compared. Modification times are left out: names and bytes alone decide.
std::map<std::string, std::vector<std::uint8_t>> FilesIn(const fs::path& folder) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), folder).generic_string()] = storage::ReadWholeFile(entry.path());
        }
    }
    return files;
}

TEST(PackerTest, SortsFilesIntoLocalExcludedAndBundlesWithKeysAndKinds) {
    PackWorld world;
    const PackResult result = world.Run(world.directory.Path() / "out");
    EXPECT_EQ(result.localFiles, (std::vector<std::string>{"scenes/Common.scene.json", "text/Localize.csv"}));
    EXPECT_EQ(result.excludedFiles, std::vector<std::string>{"tables/EndingInfo.json"});
    ASSERT_EQ(result.catalog.Bundles().size(), 3u);
    // A key is the path without its last extension, so scenes/Daily.scene.json becomes
    // scenes/Daily.scene. The extension alone does not settle the kind: of two .json files one is
    // a Scene and the other a Text.
    const struct {
        const char* key;
        content::AssetKind kind;
        const char* bundle;
    } expected[] = {{"scenes/Daily.scene", content::AssetKind::Scene, "stage"},
                    {"data/MonthSpritesData", content::AssetKind::Text, "stage"},
                    {"sprites/rooms/deck", content::AssetKind::Image, "art"},
                    {"scenario/01-prologue", content::AssetKind::Chapter, "scenario"}};
    for (const auto& e : expected) {
        const content::AssetEntry* asset = result.catalog.FindAsset(e.key);
        ASSERT_NE(asset, nullptr) << e.key;
        EXPECT_EQ(asset->kind, e.kind) << e.key;
        EXPECT_EQ(asset->bundle, e.bundle) << e.key;
    }
    // A local file gets no catalog entry, even though a bundle's include covers its folder.
    EXPECT_EQ(result.catalog.FindAsset("scenes/Common.scene"), nullptr);

    const content::BundleEntry& art = *result.catalog.FindBundle("art");
    // The hash stands in the id and in the zip's file name, so changed content gets a new name.
    EXPECT_EQ(art.id, "vt-content://local/bundles/art-" + art.hash + ".zip");
    EXPECT_EQ(art.Options(), (content::BundleRequestOptions{2, 120, 0}));
    const fs::path zip = world.directory.Path() / "out/bundles" / ("art-" + art.hash + ".zip");
    const content::ZipBundle bundle(storage::ReadWholeFile(zip), art.hash);
    // Inside the zip the entry keeps its whole path with the extension, unlike the key in the
    // catalog.
    EXPECT_EQ(bundle.EntryNames(), std::vector<std::string>{"sprites/rooms/deck.png"});
    EXPECT_TRUE(fs::exists(world.directory.Path() / "out/local/text/Localize.csv"));
    // Reading the catalog's text and writing it again must give the same text, character for
    // character.
    EXPECT_EQ(content::Catalog::Parse(result.catalogText).ToText(), result.catalogText);
}

TEST(PackerTest, TheSameInputGivesTheSameBytes) {
    PackWorld world;
    world.Run(world.directory.Path() / "first");
    // Other modification times, and the files written in another order.
    fs::last_write_time(world.source / "scenario/01-prologue.tsv",
                        fs::file_time_type::clock::now() - std::chrono::hours(30));
    const std::string text = "label\tprologue\n";
    fs::remove(world.source / "scenario/01-prologue.tsv");
    // Same bytes in a newly made file: its time and its place in a folder listing may differ, and
    // neither may reach the output.
    WriteText(world.source / "scenario/01-prologue.tsv", text);
    world.Run(world.directory.Path() / "second");
    EXPECT_EQ(FilesIn(world.directory.Path() / "first"), FilesIn(world.directory.Path() / "second"));

    // A changed source changes its own bundle only, and the old zip goes.
    WriteText(world.source / "scenario/01-prologue.tsv", "label\tchanged\n");
    // Packs over the earlier output in "second", so the zip of the old scenario text is there to
    // be cleared away.
    const PackResult changed = world.Run(world.directory.Path() / "second");
    const auto first = FilesIn(world.directory.Path() / "first");
    const auto second = FilesIn(world.directory.Path() / "second");
    const content::BundleEntry& art = *changed.catalog.FindBundle("art");
    EXPECT_TRUE(second.contains("bundles/art-" + art.hash + ".zip"));
    // The hash from the new pack also names a zip in the untouched first output, which shows that
    // the art bundle did not change.
    EXPECT_TRUE(first.contains("bundles/art-" + art.hash + ".zip"));
    // The old and the new scenario zip differ in their hash and so in name. Had the old one
    // stayed, this count would be 2.
    std::size_t scenarioZips = 0;
    for (const auto& [name, bytes] : second) {
        scenarioZips += name.starts_with("bundles/scenario-") ? 1 : 0;
    }
    EXPECT_EQ(scenarioZips, 1u);
}

TEST(PackerTest, RefusesWhatCannotBePacked) {
    // Each case adds one file to a world that packs well, so the refusal comes from that file. For
    // the duplicate key, deck.jpg and the deck.png already there both shorten to
    // sprites/rooms/deck. The huge entry has 67108865 bytes, one more than 64 MiB.
    const struct {
        const char* what;
        const char* path;
        std::string text;
        const char* refusal;
    } cases[] = {
        {"a duplicate key", "sprites/rooms/deck.jpg", "jpg", "the key sprites/rooms/deck is taken"},
        {"a blank in a name", "sprites/rooms/my deck.png", "x", "outside [A-Za-z0-9_./-]"},
        {"a non-ASCII name", "sprites/rooms/d\xc3\xa9.png", "x", "outside [A-Za-z0-9_./-]"},
        {"bad UTF-8", "scenario/02-bad.tsv", "\xff\xfe", "no UTF-8"},
        {"JSON that does not parse", "scenes/Bad.scene.json", "{", "does not parse"},
        {"a file no bundle includes", "misc/readme.txt", "x", "no bundle includes it"},
        {"an extension without a kind", "sprites/a.gif", "x", "has no kind"},
        {"an entry over 64 MiB", "sprites/huge.png", std::string((64u << 20) + 1, 'x'), "over"},
    };
    for (const auto& c : cases) {
        PackWorld world;
        WriteText(world.source / c.path, c.text);
        const std::string refusal = world.Refusal();
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.what << ": " << refusal;
    }
    // The same world without an added file must pack, or the refusals above would prove nothing.
    PackWorld clean;
    EXPECT_EQ(clean.Refusal(), "");
}

}  // namespace
}  // namespace vt::pack

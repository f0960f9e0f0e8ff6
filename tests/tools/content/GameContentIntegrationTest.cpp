// The game's own content on its way to a phone: what the content build made is
// packed, served by the local backend and downloaded into a fresh cache. Every
// asset of the catalog must then load from the cache with exactly the bytes of
// its built file, and the app-local files must sit beside the program.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "content/TextAssets.hpp"
#include "pack/Packer.hpp"
#include "support/content/ContentDownloadWorld.hpp"

namespace vt {
namespace {

namespace fs = std::filesystem;

const fs::path BuiltContent = VT_CONTENT_BUILD_DIR;

std::vector<std::uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The built file of a catalog entry: its key plus the one extension the build gave it.
fs::path BuiltFile(const std::string& key) {
    const fs::path base = BuiltContent / key;
    for (const auto& entry : fs::directory_iterator(base.parent_path())) {
        if (entry.path().parent_path() / entry.path().stem() == base && entry.is_regular_file()) {
            return entry.path();
        }
    }
    return {};
}

struct GameContentWorld : testing::ContentDownloadWorld {
    GameContentWorld()
        : ContentDownloadWorld([](const fs::path&, const fs::path& served) {
              pack::PackOptions options;
              options.content = BuiltContent;
              options.out = served;
              return pack::Pack(options).catalog;
          }) {}
};

TEST(GameContentIntegrationTest, EveryPackedAssetDownloadsAndLoadsWithItsBuiltBytes) {
    GameContentWorld world;
    ASSERT_FALSE(world.catalog.Assets().empty());
    std::uint64_t bundleBytes = 0;
    for (const auto& bundle : world.catalog.Bundles()) {
        bundleBytes += bundle.size;
    }
    EXPECT_EQ(world.Run(world.system.GetDownloadSizeAsync("default")), bundleBytes);
    world.Run(world.system.DownloadDependenciesAsync("default"));
    for (const auto& bundle : world.catalog.Bundles()) {
        EXPECT_TRUE(world.cache.Contains(bundle.hash)) << bundle.name;
    }

    std::set<std::string> kinds;
    for (const auto& asset : world.catalog.Assets()) {
        SCOPED_TRACE(asset.key);
        const fs::path built = BuiltFile(asset.key);
        ASSERT_FALSE(built.empty());
        const auto loaded = world.Run(world.system.LoadAssetAsync<content::RawAsset>(asset.key));
        EXPECT_EQ(loaded->bytes, FileBytes(built));
        kinds.insert(built.extension().string());
    }
    // Pictures, sounds, chapters and texts all travel this way.
    for (const char* kind : {".png", ".ogg", ".wav", ".tsv", ".json", ".ttf"}) {
        EXPECT_TRUE(kinds.contains(kind)) << kind;
    }
    // Everything stays in the cache: nothing is fetched twice.
    EXPECT_EQ(world.Downloads(), 1 + world.catalog.Bundles().size());
    EXPECT_EQ(world.Run(world.system.GetDownloadSizeAsync("default")), 0u);
}

TEST(GameContentIntegrationTest, TheBootFilesStayLocalAndTheTablesStayWithTheBackend) {
    GameContentWorld world;
    for (const char* local : {"text/Localize.csv", "fonts.json", "data/InitialPositionData.json",
                              "data/MonthSpritesData.json", "audio/mixer.json"}) {
        SCOPED_TRACE(local);
        EXPECT_EQ(FileBytes(world.Served() / "local" / local), FileBytes(BuiltContent / local));
        EXPECT_EQ(world.catalog.FindAsset(fs::path(local).replace_extension().string()), nullptr);
    }
    for (const auto& asset : world.catalog.Assets()) {
        EXPECT_FALSE(asset.key.starts_with("tables/")) << asset.key;
    }
}

}  // namespace
}  // namespace vt

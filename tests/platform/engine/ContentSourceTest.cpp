/*
 * Checks that downloaded bundles and layered sources serve files by path. A small world connects a
 * fake provider, a cache on disk and the content system; the test downloads one label and then
 * sees what the source can read from the cache.
 */
#include <gtest/gtest.h>

#include "../content/ContentWorld.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/assets/ContentSource.hpp"
#include "engine/assets/LayeredSource.hpp"
#include "engine/assets/MemorySource.hpp"
#include "storage/TemporaryDataDirectory.hpp"

namespace vt::engine {
namespace {

using content::testing::ContentSet;
using content::testing::FakeBundleProvider;

// The order of members matters: the provider takes the content, the cache the directory, and the
// system the three before it, so each must be constructed first.
struct SourceWorld {
    storage::TemporaryDataDirectory directory;
    ContentSet content;
    FakeBundleProvider provider{content};
    tasks::ManualFrameScheduler scheduler;
    content::BundleCache cache{directory.Path() / "ContentCache"};
    content::ContentSystem system{scheduler, provider, cache};

    void Run(tasks::Task<> task) {
        // The frame limit keeps a task that never completes from hanging the test.
        for (int frame = 0; frame < 100 && !task.IsCompleted(); ++frame) {
            scheduler.StepFrame();
        }
        task.Result();
    }
};

TEST(ContentSourceTest, ReadsEntriesOfCachedBundlesOnlyAndNeverDownloads) {
    SourceWorld world;
    world.content.Add("stage", {{"scenes/Daily.scene.json", R"({"name":"Daily"})"}},
                      content::AssetKind::Scene, {"default"});
    world.content.Add("later", {{"scenes/Deck.scene.json", R"({"name":"Deck"})"}},
                      content::AssetKind::Scene, {"later"});
    ContentSource source(world.system);
    EXPECT_FALSE(source.Exists("scenes/Daily.scene.json"));  // no catalog yet

    world.Run(world.system.DownloadDependenciesAsync("default"));
    EXPECT_TRUE(source.Exists("scenes/Daily.scene.json"));
    EXPECT_EQ(source.Read("scenes/Daily.scene.json"), R"({"name":"Daily"})");
    EXPECT_EQ(source.OpenBundleCount(), 1u);
    // The catalog lists this bundle, but nobody downloaded its label, so its entries count as
    // missing.
    EXPECT_FALSE(source.Exists("scenes/Deck.scene.json"));
    EXPECT_FALSE(source.Read("scenes/Deck.scene.json"));
    EXPECT_FALSE(source.Read("../scenes/Daily.scene.json"));
    EXPECT_EQ(world.provider.Provided.count("later"), 0u);

    // The asset store reads a scene file by key through it.
    AssetStore store(source);
    // The key has no ".json"; the store adds it.
    EXPECT_EQ(store.ReadText("scenes/Daily.scene"), R"({"name":"Daily"})");

    // Reading opened the bundle, and the cache counts it as in use until the source releases it.
    EXPECT_TRUE(world.cache.IsInUse(world.content.catalog.FindBundle("stage")->hash));
    source.ReleaseBundles();
    EXPECT_FALSE(world.cache.IsInUse(world.content.catalog.FindBundle("stage")->hash));
}

TEST(ContentSourceTest, LocalFilesComeFirst) {
    MemorySource local;
    local.Add("a.txt", "local");
    MemorySource remote;
    remote.Add("a.txt", "remote");
    remote.Add("b.txt", "remote b");
    // The order in the list is the order of the search.
    const LayeredSource layered({&local, &remote});
    EXPECT_EQ(layered.Read("a.txt"), "local");
    EXPECT_EQ(layered.Read("b.txt"), "remote b");
    EXPECT_TRUE(layered.Exists("b.txt"));
    EXPECT_FALSE(layered.Exists("c.txt"));
    EXPECT_FALSE(layered.Read("c.txt"));
}

}  // namespace
}  // namespace vt::engine

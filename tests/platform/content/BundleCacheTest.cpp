/*
 * Checks how BundleCache stores, verifies, reloads and evicts bundles in a temporary folder.
 * ContentSet supplies catalog entries and their zip bytes, and the tests look at the cache's
 * answers as well as at the files on disk. Restarts are played by building another cache over the
 * same folder. Time is passed in as an argument, so ages of hours need no waiting.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ContentWorld.hpp"
#include "content/BundleCache.hpp"
#include "storage/TemporaryDataDirectory.hpp"

namespace vt::content {
namespace {

using namespace std::chrono_literals;
using testing::ContentSet;
using Clock = BundleCache::Clock;

const Clock::time_point Start = Clock::time_point(std::chrono::seconds(1'767'000'000));

struct CacheWorld {
    // Members are initialised in this order, and folder reads directory.Path(), so directory has
    // to come first.
    storage::TemporaryDataDirectory directory;
    std::filesystem::path folder = directory.Path() / "ContentCache";
    ContentSet content;

    // The name must have been added to content before, because the lookup result is dereferenced
    // unchecked.
    const BundleEntry& Bundle(const std::string& name) { return *content.catalog.FindBundle(name); }
    const std::vector<std::uint8_t>& BytesOf(const std::string& name) {
        return content.bundles.at(Bundle(name).hash);
    }
};

TEST(BundleCacheTest, StoresOnlyVerifiedBundlesUnderTheirHash) {
    CacheWorld world;
    world.content.Add("a", {{"a.txt", "alpha"}});
    BundleCache cache(world.folder);
    const BundleEntry& bundle = world.Bundle("a");

    // A copy, since BytesOf refers to the set's own bytes, which the later good Store still needs.
    std::vector<std::uint8_t> shortened = world.BytesOf("a");
    shortened.pop_back();
    EXPECT_THROW(cache.Store(bundle, shortened, Start), BundleError);
    BundleEntry forged = bundle;
    const std::vector<std::uint8_t> notZip = testing::Bytes("no zip at all");
    forged.hash = BundleHash(notZip);
    EXPECT_THROW(cache.Store(forged, notZip, Start), BundleError);
    EXPECT_FALSE(cache.Contains(bundle.hash));

    cache.Store(bundle, world.BytesOf("a"), Start);
    EXPECT_TRUE(std::filesystem::exists(world.folder / (bundle.hash + ".zip")));
    const auto opened = cache.Open(bundle.hash, Start);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->Read("a.txt"), testing::Bytes("alpha"));
    // An entry that is not in the zip gives an empty result instead of an exception.
    EXPECT_FALSE(opened->Read("missing.txt"));

    // The index survives a restart.
    BundleCache again(world.folder);
    // The first cache is still alive here, so the index must reach the disk while it runs; writing
    // it in the destructor would be too late.
    EXPECT_TRUE(again.Contains(bundle.hash));
    EXPECT_EQ(again.Index().records.at(bundle.hash).name, "a");
}

TEST(BundleCacheTest, DeletesAFileThatNoLongerMatchesItsHashWhenFirstOpened) {
    CacheWorld world;
    world.content.Add("a", {{"a.txt", "alpha"}});
    const BundleEntry& bundle = world.Bundle("a");
    {
        // The scope ends this cache before its file is altered, so the next one knows only what is
        // on disk.
        BundleCache cache(world.folder);
        cache.Store(bundle, world.BytesOf("a"), Start);
    }
    std::ofstream(world.folder / (bundle.hash + ".zip"), std::ios::binary | std::ios::app) << "x";
    BundleCache cache(world.folder);
    // Building the cache does not expose the extra byte. Open finds it, answers empty and drops
    // both the record and the file.
    EXPECT_TRUE(cache.Contains(bundle.hash));
    EXPECT_FALSE(cache.Open(bundle.hash, Start));
    EXPECT_FALSE(cache.Contains(bundle.hash));
    EXPECT_FALSE(std::filesystem::exists(world.folder / (bundle.hash + ".zip")));
}

TEST(BundleCacheTest, RebuildsADamagedIndexFromTheFilesAndIgnoresOtherNames) {
    CacheWorld world;
    world.content.Add("a", {{"a.txt", "alpha"}});
    const BundleEntry& bundle = world.Bundle("a");
    {
        BundleCache cache(world.folder);
        cache.Store(bundle, world.BytesOf("a"), Start);
    }
    std::ofstream(world.folder / "index.json", std::ios::binary) << "{broken";
    // Without the ".zip" ending this name is just ".", and the next one is 29 characters with
    // dashes. Neither is a hash, so one record remains after the rebuild.
    std::ofstream(world.folder / "..zip", std::ios::binary) << "x";
    std::ofstream(world.folder / "notahash-notahash-notahash-12.zip", std::ios::binary) << "x";
    BundleCache cache(world.folder);
    EXPECT_EQ(cache.Index().records.size(), 1u);
    EXPECT_TRUE(cache.Contains(bundle.hash));
    EXPECT_TRUE(cache.Open(bundle.hash, Start));
}

TEST(BundleCacheTest, TrimsByAgeAndCatalogButNeverWhatIsInUse) {
    CacheWorld world;
    for (const char* name : {"fresh", "old", "held", "gone", "future"}) {
        world.content.Add(name, {{std::string(name) + ".txt", name}});
    }
    BundleCache cache(world.folder);
    const struct {
        const char* name;
        Clock::time_point stored;
    } stores[] = {{"fresh", Start - 10min}, {"old", Start - 2h}, {"held", Start - 2h},
                  {"gone", Start - 1min}, {"future", Start + 48h}};
    for (const auto& store : stores) {
        cache.Store(world.Bundle(store.name), world.BytesOf(store.name), store.stored);
    }
    // Opened at the same old time as it was stored, so the opening does not make it look recently
    // used. The live handle alone sets it apart from "old".
    const auto held = cache.Open(world.Bundle("held").hash, Start - 2h);
    // "gone" is left out: at one minute old it is well within the age limit and must go because
    // the set does not name it.
    std::set<std::string, std::less<>> keep;
    for (const char* name : {"fresh", "old", "held", "future"}) {
        keep.insert(world.Bundle(name).hash);
    }

    cache.Trim(Start, 3600s, keep);

    const struct {
        const char* name;
        // "fresh" is 10 minutes old against a limit of 60, "old" is 120. "future" has an age of
        // minus 48 hours, which must not count as too old.
        bool kept;
    } expected[] = {{"fresh", true}, {"old", false}, {"held", true}, {"gone", false}, {"future", true}};
    for (const auto& e : expected) {
        EXPECT_EQ(cache.Contains(world.Bundle(e.name).hash), e.kept) << e.name;
        EXPECT_EQ(std::filesystem::exists(world.folder / (world.Bundle(e.name).hash + ".zip")), e.kept)
            << e.name;
    }
}

TEST(BundleCacheTest, KeepsUnderItsByteLimitByDroppingTheLeastRecentlyUsed) {
    CacheWorld world;
    for (const char* name : {"a", "b", "c", "d"}) {
        world.content.Add(name, {{std::string(name) + ".txt", std::string(200, name[0])}});
    }
    const std::uint64_t each = world.Bundle("a").size;
    // Room for two and a half bundles: two fit, a third goes over. The texts differ only in their
    // letter, so the size of "a" serves for the others.
    BundleCache cache(world.folder, each * 2 + each / 2);
    cache.Store(world.Bundle("a"), world.BytesOf("a"), Start);
    const auto holdA = cache.Open(world.Bundle("a").hash, Start);  // oldest, but in use
    cache.Store(world.Bundle("b"), world.BytesOf("b"), Start + 1s);
    // This brings the total to about three bundles. "a" is oldest but held and "c" has just
    // arrived, so "b" is the one to go.
    cache.Store(world.Bundle("c"), world.BytesOf("c"), Start + 2s);

    EXPECT_TRUE(cache.Contains(world.Bundle("a").hash));
    EXPECT_FALSE(cache.Contains(world.Bundle("b").hash));
    EXPECT_TRUE(cache.Contains(world.Bundle("c").hash));
    EXPECT_LE(cache.TotalBytes(), cache.MaxBytes());
}

}  // namespace
}  // namespace vt::content

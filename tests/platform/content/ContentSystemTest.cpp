/*
 * Runs ContentSystem against an in-memory provider, a cache in a temporary folder and a scheduler
 * that the tests step by hand. A load goes from the catalog to the bundle, through the cache or
 * the provider, and on to a typed asset handle. Nothing moves between frames unless a test calls
 * StepFrame or Run, so downloads can be frozen halfway and counted. The clock is a plain member,
 * which lets cache ages jump by hours.
 */
#include <gtest/gtest.h>

#include "ContentWorld.hpp"
#include "content/ContentSystem.hpp"
#include "content/TextAssets.hpp"
#include "storage/TemporaryDataDirectory.hpp"

namespace vt::content {
namespace {

using namespace std::chrono_literals;
using testing::ContentSet;
using testing::FakeBundleProvider;

// A size-only picture, as the headless build decodes images.
struct Picture {
    std::size_t bytes = 0;
    std::string name;
};

struct SystemWorld {
    // The order of the members matters. The provider refers to content, and Make uses the
    // scheduler, provider, cache and clock, so system comes last; it is then also destroyed first,
    // before the things it was given.
    storage::TemporaryDataDirectory directory;
    ContentSet content;
    FakeBundleProvider provider{content};
    tasks::ManualFrameScheduler scheduler;
    std::chrono::system_clock::time_point now{std::chrono::seconds(1'767'000'000)};
    // Held by pointer, like the system, so that a test can replace both and play a restart over
    // the same folder.
    std::unique_ptr<BundleCache> cache = std::make_unique<BundleCache>(directory.Path() / "ContentCache");
    std::unique_ptr<ContentSystem> system = Make();

    std::unique_ptr<ContentSystem> Make() {
        // The clock reads now at each call, so changing the member moves the system's time. The
        // lambda holds this, so the world must not be moved.
        return std::make_unique<ContentSystem>(scheduler, provider, *cache, [this] { return now; });
    }

    // Steps frames until the task completes, at most 100, so a stuck task fails the test instead
    // of hanging it. Result hands back the value or throws the task's exception, which Failure
    // depends on.
    template <typename T>
    T Run(tasks::Task<T> task) {
        for (int frame = 0; frame < 100 && !task.IsCompleted(); ++frame) {
            scheduler.StepFrame();
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    void Run(tasks::Task<> task) {
        for (int frame = 0; frame < 100 && !task.IsCompleted(); ++frame) {
            scheduler.StepFrame();
        }
        EXPECT_TRUE(task.IsCompleted());
        // There is no value to return, but the call is needed to bring out an exception that the
        // task ended with.
        task.Result();
    }
    // The failure text of a task that must fail.
    template <typename T>
    std::string Failure(tasks::Task<T> task) {
        try {
            Run(std::move(task));
        } catch (const std::exception& error) {
            return error.what();
        }
        // An ordinary text, so an unexpected success shows up as a readable mismatch in the
        // comparison.
        return "(no failure)";
    }
};

TEST(ContentSystemTest, LoadsEachTextKindAsItsTypeAndRefusesTheOthers) {
    SystemWorld world;
    world.content.Add("chapters", {{"scenario/01-prologue.tsv", "\xEF\xBB\xBFlabel\tstart\n"}},
                      AssetKind::Chapter);
    // Add cuts the key at the last dot only, so this entry is loaded below as
    // "scenes/Daily.scene".
    world.content.Add("scenes", {{"scenes/Daily.scene.json", R"({"name":"Daily","objects":[]})"}},
                      AssetKind::Scene);
    // These two bytes are not valid UTF-8, so the asset exists but cannot be read as text.
    world.content.Add("bad", {{"text/bad.txt", "\xff\xfe"}}, AssetKind::Text);

    const auto chapter = world.Run(world.system->LoadAssetAsync<ChapterAsset>("scenario/01-prologue"));
    EXPECT_EQ(chapter->text, "label\tstart\n");  // the byte-order mark dropped
    // The requested type decides the result: a chapter may also be loaded as plain text, but not
    // as a scene.
    const auto text = world.Run(world.system->LoadAssetAsync<TextAsset>("scenario/01-prologue"));
    EXPECT_EQ(text->text, "label\tstart\n");
    const auto scene = world.Run(world.system->LoadAssetAsync<SceneFile>("scenes/Daily.scene"));
    EXPECT_EQ(scene->json["name"], "Daily");

    // A wrong kind, unreadable bytes and an unknown key share one wording; only the type and the
    // location differ.
    EXPECT_EQ(world.Failure(world.system->LoadAssetAsync<SceneFile>("scenario/01-prologue")),
              "Unable to load asset of type vt::content::SceneFile from location scenario/01-prologue.");
    EXPECT_EQ(world.Failure(world.system->LoadAssetAsync<TextAsset>("text/bad")),
              "Unable to load asset of type vt::content::TextAsset from location text/bad.");
    EXPECT_EQ(world.Failure(world.system->LoadAssetAsync<TextAsset>("no/such")),
              "Unable to load asset of type vt::content::TextAsset from location no/such.");
}

TEST(ContentSystemTest, ReadsSubAssetsAndRefusesABadIndex) {
    SystemWorld world;
    world.content.Add("art", {{"sprites/sheet.png", "PNGDATA"}}, AssetKind::Image);
    // Made by hand because Add creates assets for single files only. The entry is a prefix:
    // "sprites/" with the sub-asset "sheet.png" leads to "sprites/sheet.png".
    AssetEntry folder;
    folder.key = "sprites/folder";
    folder.kind = AssetKind::Image;
    folder.bundle = "art";
    folder.entry = "sprites/";
    ASSERT_TRUE(world.content.catalog.AddAsset(folder));
    // The picture records the length of the bytes and the name it was given, which shows what the
    // system read and passed on. "PNGDATA" gives 7.
    world.system->RegisterDecoder<Picture>(
        AssetKind::Image, [](std::span<const std::uint8_t> bytes, std::string_view name) {
            return std::make_shared<const Picture>(Picture{bytes.size(), std::string(name)});
        });

    const auto whole = world.Run(world.system->LoadAssetAsync<Picture>("sprites/sheet"));
    EXPECT_EQ(whole->bytes, 7u);
    EXPECT_EQ(whole->name, "sprites/sheet");
    // A plain asset hands the sub-asset's name to the decoder.
    const auto cell = world.Run(world.system->LoadAssetAsync<Picture>("sprites/sheet[idle_0]"));
    EXPECT_EQ(cell->name, "idle_0");
    // A folder asset reads the entry inside it.
    const auto inFolder = world.Run(world.system->LoadAssetAsync<Picture>("sprites/folder[sheet.png]"));
    EXPECT_EQ(inFolder->bytes, 7u);

    // The closing bracket comes before the opening one, which is an error of form with its own
    // message, not a missing asset.
    EXPECT_EQ(world.Failure(world.system->LoadAssetAsync<Picture>("sprites/sheet]x[")),
              "Invalid index format in internal id sprites/sheet]x[");
    // A sub-asset name must not climb out of its folder; it fails like an asset that does not
    // exist.
    EXPECT_EQ(world.Failure(world.system->LoadAssetAsync<Picture>("sprites/folder[../x]")),
              "Unable to load asset of type vt::content::(anonymous namespace)::Picture from location "
              "sprites/folder[../x].");
    // A "[" in first place is part of a plain name.
    EXPECT_EQ(world.Failure(world.system->LoadAssetAsync<Picture>("[x]")),
              "Unable to load asset of type vt::content::(anonymous namespace)::Picture from location [x].");
}

TEST(ContentSystemTest, CountsAndDownloadsOnlyWhatIsNotCachedAndSharesADownload) {
    SystemWorld world;
    // The empty label list matters: "default" reaches this bundle only as a dependency of
    // "chapters".
    world.content.Add("base", {{"base/a.txt", "a"}}, AssetKind::Text, {});
    world.content.Add("chapters", {{"scenario/01.tsv", "x"}}, AssetKind::Chapter, {"default"}, {"base"});
    world.content.Add("extra", {{"extra/b.txt", "b"}}, AssetKind::Text, {"later"});
    const std::uint64_t needed =
        world.content.catalog.FindBundle("base")->size + world.content.catalog.FindBundle("chapters")->size;

    EXPECT_EQ(world.Run(world.system->GetDownloadSizeAsync("default")), needed);
    // From here on downloads wait at a gate, so the two requests below overlap and have a chance
    // to share.
    world.provider.Hold = true;
    tasks::Task<> first = world.system->DownloadDependenciesAsync("default");
    tasks::Task<AssetHandle<ChapterAsset>> second = world.system->LoadAssetAsync<ChapterAsset>("scenario/01");
    world.scheduler.StepFrame();
    // Opens the gates that exist at this moment. Hold stays set, so a download begun later would
    // wait for good and Run would give up after 100 frames.
    world.provider.ReleaseAll();
    world.Run(std::move(first));
    EXPECT_EQ(world.Run(std::move(second))->text, "x");
    // One call for two requests, and the earlier size query must not have downloaded anything
    // either.
    EXPECT_EQ(world.provider.Provided["chapters"], 1);
    EXPECT_EQ(world.provider.Provided["base"], 1);
    // Uses count because operator[] would insert the name it looks for.
    EXPECT_EQ(world.provider.Provided.count("extra"), 0u);
    EXPECT_EQ(world.Run(world.system->GetDownloadSizeAsync("default")), 0u);
    // A single asset key works as well as a label, and the answer is the size of its whole bundle.
    EXPECT_EQ(world.Run(world.system->GetDownloadSizeAsync("extra/b")),
              world.content.catalog.FindBundle("extra")->size);
}

TEST(ContentSystemTest, RunsAtMostFourDownloadsAtOnce) {
    SystemWorld world;
    for (int i = 0; i < 6; ++i) {
        world.content.Add("b" + std::to_string(i), {{"b" + std::to_string(i) + "/x.txt", "x"}});
    }
    world.provider.Hold = true;
    tasks::Task<> all = world.system->DownloadDependenciesAsync("default");
    for (int frame = 0; frame < 5; ++frame) {
        world.scheduler.StepFrame();
    }
    // The provider counts a call before it waits at the gate, so the sum is the number of
    // downloads started, finished or not.
    int started = 0;
    for (const auto& [name, calls] : world.provider.Provided) {
        started += calls;
    }
    EXPECT_EQ(started, ContentSystem::MaxParallelDownloads);
    // The first release frees the slots. The remaining two of the six downloads then start and
    // wait at new gates, which is why a second release is needed.
    world.provider.ReleaseAll();
    for (int frame = 0; frame < 5; ++frame) {
        world.scheduler.StepFrame();
    }
    world.provider.ReleaseAll();
    world.Run(std::move(all));
    EXPECT_EQ(world.provider.Provided.size(), 6u);
}

TEST(ContentSystemTest, PlaysOnOfflineWithTheCachedCatalogAndBundles) {
    SystemWorld world;
    world.content.Add("chapters", {{"scenario/01.tsv", "x"}}, AssetKind::Chapter);
    world.Run(world.system->DownloadDependenciesAsync("default"));

    // The next start: no network, a fresh system over the same cache folder.
    world.system.reset();
    // The old system was reset first, because it was built on the cache being replaced here.
    world.cache = std::make_unique<BundleCache>(world.directory.Path() / "ContentCache");
    world.system = world.Make();
    world.provider.Offline = true;
    // The provider throws for the catalog too while offline, so this succeeds only with the copy
    // left by the earlier download.
    world.Run(world.system->InitializeAsync());
    EXPECT_TRUE(world.system->IsCacheReady());
    EXPECT_EQ(world.Run(world.system->LoadAssetAsync<ChapterAsset>("scenario/01"))->text, "x");

    // Without a cached copy the start fails, and a later call tries again.
    storage::TemporaryDataDirectory empty;
    BundleCache bare(empty.Path() / "ContentCache");
    ContentSystem fresh(world.scheduler, world.provider, bare, [&world] { return world.now; });
    // rfind with position 0 tests for a prefix, so the rest of the message may vary.
    EXPECT_EQ(world.Failure(fresh.InitializeAsync()).rfind("The content catalog could not be downloaded", 0), 0u);
    EXPECT_FALSE(fresh.IsCacheReady());
    world.provider.Offline = false;
    // The earlier failure must not stick: the same system asks again and becomes ready.
    world.Run(fresh.InitializeAsync());
    EXPECT_TRUE(fresh.IsCacheReady());
}

TEST(ContentSystemTest, AHandleKeepsItsBundleFromBeingTrimmed) {
    SystemWorld world;
    world.content.Add("held", {{"held/a.txt", "a"}});
    world.content.Add("loose", {{"loose/b.txt", "b"}});
    auto held = world.Run(world.system->LoadAssetAsync<TextAsset>("held/a"));
    auto loose = world.Run(world.system->LoadAssetAsync<TextAsset>("loose/b"));
    loose.Release();
    EXPECT_FALSE(loose);

    // Both bundles are now two hours old against a limit of one, so the open handle is the only
    // difference between them.
    world.now += 2h;
    world.system->TrimCache(3600s);
    EXPECT_TRUE(world.cache->Contains(world.content.catalog.FindBundle("held")->hash));
    EXPECT_FALSE(world.cache->Contains(world.content.catalog.FindBundle("loose")->hash));
    EXPECT_EQ(held->text, "a");

    // With the handle released, the same trim now removes the bundle, which shows that nothing
    // else was holding it.
    held.Release();
    world.system->TrimCache(3600s);
    EXPECT_FALSE(world.cache->Contains(world.content.catalog.FindBundle("held")->hash));
}

TEST(ContentSystemTest, LoadsEveryAssetOfALabelThatFitsTheType) {
    SystemWorld world;
    world.content.Add("mixed", {{"m/a.txt", "a"}, {"m/b.txt", "b"}}, AssetKind::Text, {"boot"});
    world.content.Add("chapters", {{"m/c.tsv", "c"}}, AssetKind::Chapter, {"boot"});
    const auto chapters = world.Run(world.system->LoadAssetsAsync<ChapterAsset>("boot"));
    ASSERT_EQ(chapters.size(), 1u);
    EXPECT_EQ(chapters[0]->text, "c");
    // The two texts and the chapter, since a chapter also loads as text. Asking for chapters above
    // skipped the texts without failing.
    EXPECT_EQ(world.Run(world.system->LoadAssetsAsync<TextAsset>("boot")).size(), 3u);
}

}  // namespace
}  // namespace vt::content
